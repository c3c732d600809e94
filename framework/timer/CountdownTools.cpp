/*
 * Runs one countdown from the per-frame update of the MonoTools controller. Starting converts the
 * time to seconds and hooks up Update, which then subtracts the world's delta time. The
 * registration doubles as the running flag, so finishing, removing and destruction all go through
 * Unregister.
 */
#include "framework/timer/CountdownTools.h"

#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "framework/core/SafeCall.h"

namespace net::quillfen {

CountdownTools::~CountdownTools() { Unregister(); }

void CountdownTools::StartCountdown(float time, TimeUnit timeUnit, engine::Delegate<void(float)> stepCallback,
                                    engine::Action finishCallback, float stepDelay) {
    switch (timeUnit) {
        case TimeUnit::MilliSecond: finishTime_ = time / 1000.0f; break;
        case TimeUnit::Second: finishTime_ = time; break;
        case TimeUnit::Minute: finishTime_ = time * 60.0f; break;
        case TimeUnit::Hour: finishTime_ = time * 3600.0f; break;
        case TimeUnit::Day: finishTime_ = time * 86400.0f; break;
        case TimeUnit::UnSet: break;
    }
    stepCallback_ = std::move(stepCallback);
    finishCallback_ = std::move(finishCallback);
    // The step counter starts at the full delay, so the first report comes after one delay and not
    // at once. A stepDelay of 0 reports on each update that still has time left.
    stepDelay_ = currentStepDelay_ = stepDelay;

    MonoController* controller = MonoTools::Instance().controller();
    // A restart on the same controller keeps its registration, so Update is not added a second
    // time.
    if (controller && registeredOn_.get() != controller) {
        Unregister();
        controller->AddUpdateEventListener(engine::Action(this, &CountdownTools::Update));
        registeredOn_ = engine::Ref<MonoController>(controller);
    }
}

void CountdownTools::RemoveCountdown() {
    stepCallback_ = {};
    finishCallback_ = {};
    Unregister();
}

void CountdownTools::Unregister() {
    if (MonoController* c = registeredOn_.get()) c->RemoveUpdateEventListener(engine::Action(this, &CountdownTools::Update));
    registeredOn_.reset();
}

void CountdownTools::Update() {
    if (!isRunning()) return;  // removed earlier in this same run of the update list
    const float dt = engine::World::Current().time().deltaTime;
    // Zero is tested before the subtraction: with 1 second left and updates of 0.5, the finish
    // callback comes on the third update.
    if (finishTime_ <= 0) {
        // Reset first, then call: a finish callback that starts the next countdown keeps it.
        engine::Action finish = std::move(finishCallback_);
        RemoveCountdown();
        if (finish.alive()) SafeCall("CountdownTools.finish", finish);
        return;
    }
    if (currentStepDelay_ <= 0) {
        currentStepDelay_ = stepDelay_;
        if (stepCallback_.alive()) SafeCall("CountdownTools.step", stepCallback_, finishTime_);
    } else {
        currentStepDelay_ -= dt;
    }
    finishTime_ -= dt;
}

}  // namespace net::quillfen
