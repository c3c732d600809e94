#pragma once
// What the two stage controllers share, written once: the running stage's session and its state
// record, begun together when a stage starts and ended together when it is cleared. A controller
// carries one (`GameCtl : StageHost<IslandStageState>`, `VorlakGameCtl :
// StageHost<VorlakStageState>`), so the fields of its state read as its own, and keeps only what
// its mode adds: the scene objects to tear down and what to tell its screens.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "framework/core/StageSession.h"

namespace net::quillfen {

template <class State>
class StageHost : public State {
public:
    // The running stage's session (null between stages): callbacks bound to it die with the stage.
    StageSession* session() const { return session_.get(); }

protected:
    // A stage begins: a new session, run by `host`, whose loading clock starts now. The state is
    // left as it is (fresh since the last clear), so the caller fills it in from here.
    StageSession& BeginSession(engine::Component& host, float minLoadingSeconds) {
        session_ = std::make_unique<StageSession>(host, minLoadingSeconds);
        return *session_;
    }
    // The stage ends: its session goes first, so nothing it scheduled fires from now on (also
    // not while the scene objects go); then `tearDown` removes those objects while the state
    // still names them; then the state starts again from its defaults. No list of resets.
    template <class F>
    void EndSession(F&& tearDown) {
        session_.reset();
        std::forward<F>(tearDown)();
        static_cast<State&>(*this) = State{};
    }
    void EndSession() {
        EndSession([] {});
    }
    // The host is going with its scene: only the session ends; the objects go with the scene.
    void DropSession() { session_.reset(); }

    // The loading curtain lifts with `fn`: once the stage has loaded, and no earlier than the
    // minimum loading time since the stage began. Nothing without a stage.
    template <class F>
    void AfterMinLoading(std::string_view key, F&& fn) {
        if (session_) session_->AfterMinLoading(key, std::forward<F>(fn));
    }
    // `fn` after `seconds` of wall-clock time, inside the stage; nothing without a stage.
    template <class F>
    void After(float seconds, std::string_view key, F&& fn) {
        if (session_) session_->After(seconds, key, std::forward<F>(fn));
    }

private:
    std::unique_ptr<StageSession> session_;
};

}  // namespace net::quillfen
