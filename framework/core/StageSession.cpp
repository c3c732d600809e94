/*
 * Passes a stage's timer tasks and countdown to shared services and its routines to the host
 * component. Tweens, routine ids and a countdown flag are recorded so the destructor can end them.
 * Timer tasks are not recorded, because their callbacks are bound to the session and die with it.
 */
#include "framework/core/StageSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/timer/CountdownTools.h"
#include "framework/timer/TimerTools.h"

namespace net::quillfen {

StageSession::StageSession(engine::Component& host, float minLoadingSeconds)
    : host_(&host), loadingStarted_(host.gameObject().world().localClock().Now()), minLoadingSeconds_(minLoadingSeconds) {}

StageSession::~StageSession() {
    for (auto& tween : tweens_) tween.Kill();
    // The host may be gone already, leaving nothing to stop the routines on.
    if (engine::Component* host = host_.get())
        for (engine::RoutineId id : routines_) host->StopRoutine(id);
    StopCountdown();
}

void StageSession::AddTimeTask(engine::Action action, float seconds) {
    TimerTools::Instance().AddTimeTask(std::move(action), seconds, TimeUnit::Second);
}

void StageSession::AddFrameTask(engine::Action action, int frames) {
    TimerTools::Instance().AddFrameTask(std::move(action), frames);
}

engine::TweenHandle& StageSession::Track(engine::TweenHandle tween) {
    // Finished tweens are dropped as new ones come, so a long stage keeps a short list.
    std::erase_if(tweens_, [](const engine::TweenHandle& t) { return !t.IsActive(); });
    tweens_.push_back(std::move(tween));
    // The reference points into the vector, so the next Track call may invalidate it.
    return tweens_.back();
}

void StageSession::Run(engine::Routine routine) {
    if (engine::Component* host = host_.get()) routines_.push_back(host->StartRoutine(std::move(routine)));
}

void StageSession::StartCountdown(float seconds, engine::Delegate<void(float)> step, engine::Action finished, float stepDelay) {
    CountdownTools::Instance().StartCountdown(seconds, TimeUnit::Second, std::move(step), std::move(finished), stepDelay);
    countdown_ = true;
}

void StageSession::StopCountdown() {
    if (!countdown_) return;
    countdown_ = false;
    // HasInstance keeps teardown from creating the service just to clear it.
    if (CountdownTools::HasInstance()) CountdownTools::Instance().RemoveCountdown();
}

// With a 2 second minimum, 0.5 spent leaves 1.5, while 3 spent gives -1 and AfterMinLoading runs
// at once.
float StageSession::MinLoadingLeft() const {
    const engine::Component* host = host_.get();
    if (!host) return 0;
    const double spent = host->gameObject().world().localClock().Now().SecondsSince(loadingStarted_);
    return static_cast<float>(minLoadingSeconds_ - spent);
}

}  // namespace net::quillfen
