#pragma once
// The life of one started stage, in either play mode. The stage controller makes one when a stage
// starts and destroys it when the stage is cleared; everything the stage scheduled goes through it
// — timer tasks, tweens, routines, bus subscriptions, the boss clock — so that destroying it ends
// all of that at once: tweens are killed, routines stopped, and every callback bound to the
// session (`Bind`) is dead — a timer task's, a loader's, a tween's — so the scheduler drops it
// unrun. (Tasks are not removed by number: the scheduler gives a finished task's number to the
// next one, which may be someone else's.) Nothing of a
// cleared stage fires afterwards, and there is no list of things to undo by hand.
//
// It also keeps the stage's loading clock: the loading panel stays up for the game setting's
// minimum loading time however fast the stage loads (`AfterMinLoading`).
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimeUnit.h"

namespace net::quillfen {

class StageSession : public engine::Trackable {
public:
    // `host` runs the session's routines; the loading clock starts now (the host's world clock),
    // and the loading panel is to stay up `minLoadingSeconds` (the game setting) from now.
    StageSession(engine::Component& host, float minLoadingSeconds);
    ~StageSession() override;
    StageSession(const StageSession&) = delete;
    StageSession& operator=(const StageSession&) = delete;

    // A callback that does nothing once the session is gone.
    template <class F>
    engine::Action Bind(std::string_view key, F&& fn) {
        return engine::Action::Bind(this, key, std::forward<F>(fn));
    }
    template <class Sig, class F>
    engine::Delegate<Sig> BindAs(std::string_view key, F&& fn) {
        return engine::Delegate<Sig>::Bind(this, key, std::forward<F>(fn));
    }

    // `fn` after `seconds` of wall-clock time (it runs on while the game is paused).
    template <class F>
    void After(float seconds, std::string_view key, F&& fn) {
        AddTimeTask(Bind(key, std::forward<F>(fn)), seconds);
    }
    // `fn` after `frames` frames.
    template <class F>
    void AfterFrames(int frames, std::string_view key, F&& fn) {
        AddFrameTask(Bind(key, std::forward<F>(fn)), frames);
    }
    // `fn` once the minimum loading time has passed since the session began: at once when it has.
    template <class F>
    void AfterMinLoading(std::string_view key, F&& fn) {
        const float left = MinLoadingLeft();
        if (left <= 0) fn();
        else After(left, key, std::forward<F>(fn));
    }

    // A tween of the stage: killed with the session.
    engine::TweenHandle& Track(engine::TweenHandle tween);
    // A routine of the stage, run by the host: stopped with the session.
    void Run(engine::Routine routine);
    // A bus subscription that ends with the session.
    template <class T, class F>
    void Listen(Key<T> key, std::string_view name, F&& fn) {
        if constexpr (std::is_void_v<T>) EventCenter::Instance().AddListener(key, Bind(name, std::forward<F>(fn)));
        else EventCenter::Instance().AddListener(key, BindAs<void(T)>(name, std::forward<F>(fn)));
    }
    // The one countdown (the boss clock); removed with the session if it is still this session's.
    void StartCountdown(float seconds, engine::Delegate<void(float)> step, engine::Action finished, float stepDelay);
    void StopCountdown();

    engine::DateTime loadingStarted() const { return loadingStarted_; }
    // Seconds of the minimum loading time still to wait (0 or less: none).
    float MinLoadingLeft() const;

private:
    void AddTimeTask(engine::Action action, float seconds);
    void AddFrameTask(engine::Action action, int frames);

    engine::Ref<engine::Component> host_;
    engine::DateTime loadingStarted_;
    float minLoadingSeconds_ = 0;
    std::vector<engine::TweenHandle> tweens_;
    std::vector<engine::RoutineId> routines_;
    bool countdown_ = false;
};

}  // namespace net::quillfen
