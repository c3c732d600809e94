#pragma once
// The game's scheduler: a persistent component that owns one Timer and ticks it once a frame in
// the engine's service phase (after Start, before the components' Update) while it is enabled. Time tasks follow the world's real clock, so they keep running while the time
// scale is 0 (a paused game, a tutorial freeze). Schedule through TimerTools::Instance().
#include <memory>

#include "framework/core/BehaviourSingletonBase.h"
#include "framework/timer/Timer.h"

namespace net::quillfen {

class TimerTools : public BehaviourSingletonBase<TimerTools> {
public:
    int AddTimeTask(engine::Action callBack, float delay, TimeUnit timeUnit, int count = 1);
    bool RemoveTimeTask(int pid);
    bool ReplaceTimeTask(int pid, engine::Action callBack, float delay, TimeUnit timeUnit, int count);
    int AddFrameTask(engine::Action callBack, int delay, int count = 1);
    bool RemoveFrameTask(int pid);
    bool ReplaceFrameTask(int pid, engine::Action callBack, int delay, int count);

    // Absent on an unregistered duplicate, which therefore schedules and ticks nothing.
    Timer* timer() const { return timer_.get(); }

protected:
    void Init() override;

private:
    void Tick();
    std::unique_ptr<Timer> timer_;
};

}  // namespace net::quillfen
