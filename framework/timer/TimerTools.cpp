/*
 * Hosts a Timer on a component and drives it from the world's service system. Init creates the
 * timer and registers the tick; the task methods forward to it. Without a timer, adding logs an
 * error and returns 0, while removing and replacing return false.
 */
#include "framework/timer/TimerTools.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceSystem.h"
#include "engine/core/World.h"

namespace net::quillfen {

QF_REGISTER_COMPONENT(TimerTools);

void TimerTools::Init() {
    // The clock captures this, which holds because the component owns the timer.
    timer_ = std::make_unique<Timer>([this] { return double(gameObject().world().realClock().NowMilliseconds()); });
    timer_->SetLog([](const std::string& line) { engine::Log::Info(line); });
    // The tick goes with this component: the service list skips a delegate whose receiver is gone.
    gameObject().world().GetOrAddSystem<engine::ServiceSystem>().Add(engine::Action(this, &TimerTools::Tick));
}

void TimerTools::Tick() {
    // While disabled, the frame counter stands still but the real clock runs on, so time tasks
    // that fell due meanwhile run on the first tick after enabling.
    if (timer_ && isActiveAndEnabled()) timer_->Update();
}

int TimerTools::AddTimeTask(engine::Action callBack, float delay, TimeUnit timeUnit, int count) {
    if (!timer_) {
        engine::Log::Error("TimerTools: 未注册的计时器组件不能添加任务");
        return 0;
    }
    return timer_->AddTimeTask(std::move(callBack), double(delay), timeUnit, count);
}
bool TimerTools::RemoveTimeTask(int pid) { return timer_ && timer_->RemoveTimeTask(pid); }
bool TimerTools::ReplaceTimeTask(int pid, engine::Action callBack, float delay, TimeUnit timeUnit, int count) {
    return timer_ && timer_->ReplaceTimeTask(pid, std::move(callBack), double(delay), timeUnit, count);
}
int TimerTools::AddFrameTask(engine::Action callBack, int delay, int count) {
    if (!timer_) {
        engine::Log::Error("TimerTools: 未注册的计时器组件不能添加任务");
        return 0;
    }
    return timer_->AddFrameTask(std::move(callBack), delay, count);
}
bool TimerTools::RemoveFrameTask(int pid) { return timer_ && timer_->RemoveFrameTask(pid); }
bool TimerTools::ReplaceFrameTask(int pid, engine::Action callBack, int delay, int count) {
    return timer_ && timer_->ReplaceFrameTask(pid, std::move(callBack), delay, count);
}

}  // namespace net::quillfen
