#pragma once
// One countdown in game time (it stops while the time scale is 0): reports the remaining seconds
// every `stepDelay` seconds and calls the finish callback once at zero. Starting again while one
// runs replaces it; there is only ever one.
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "framework/core/MonoController.h"
#include "framework/core/SingletonBase.h"
#include "framework/timer/TimeUnit.h"

namespace net::quillfen {

class CountdownTools : public SingletonBase<CountdownTools>, public engine::Trackable {
public:
    ~CountdownTools() override;

    // UnSet keeps the remaining time of the countdown before.
    void StartCountdown(float time, TimeUnit timeUnit, engine::Delegate<void(float)> stepCallback,
                        engine::Action finishCallback, float stepDelay);
    // Stops without calling anything.
    void RemoveCountdown();

    bool isRunning() const { return registeredOn_.get() != nullptr; }
    float finishTime() const { return finishTime_; }

private:
    friend class SingletonBase<CountdownTools>;
    CountdownTools() = default;
    void Update();
    void Unregister();

    float finishTime_ = 0;
    float stepDelay_ = 0;
    float currentStepDelay_ = 0;
    engine::Delegate<void(float)> stepCallback_;
    engine::Action finishCallback_;
    // The controller the per-frame update is registered on (it registers once per controller).
    engine::Ref<MonoController> registeredOn_;
};

}  // namespace net::quillfen
