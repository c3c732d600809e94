#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning Routine that waits
// with co_await:
//   co_await NextFrame{};               resume in the next frame's routine step
//   co_await WaitSeconds{0.2f};         scaled game time (stops while the time scale is 0)
//   co_await WaitSecondsRealtime{1};    the monotonic real clock
//   co_await WaitUntil{[&] { ... }};    checked once a frame
//   co_await WaitEndOfFrame{};          resume at the end of this frame
//   co_await operation;                 a shared_ptr<AsyncOperation> (loads)
//   co_await ChildRoutine(...);         run another routine to its end first
// Routines run on a host component (Component::StartRoutine) and stop with it. Write routines as
// member functions or take parameters by value: a lambda's captures die with the lambda object.
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>

namespace engine {

using RoutineId = uint64_t;
class World;

// Something that finishes on a later frame: a resource or scene load.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    virtual float progress() const { return done_ ? 1.0f : 0.0f; }
    // Called once a frame by the world until done.
    virtual void Advance(World& world) = 0;

protected:
    void Finish() { done_ = true; }

private:
    bool done_ = false;
};

class Routine {
public:
    enum class WaitKind { None, NextFrame, Condition, EndOfFrame, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        uint64_t frame = 0;                  // NextFrame: the frame it was asked in
        std::function<bool()> condition;     // Condition
        RoutineId child = 0;                 // Child
        World* world = nullptr;
        RoutineId id = 0;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a child routine: runs it on the same host; resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Routine::WaitKind::Condition;
        h.promise().condition = condition;
    }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

// co_await on an async operation.
template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op>
struct AsyncAwaiter {
    std::shared_ptr<Op> op;
    bool await_ready() const { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Routine::WaitKind::Condition;
        std::shared_ptr<Op> keep = op;
        h.promise().condition = [keep] { return keep->isDone(); };
    }
    std::shared_ptr<Op> await_resume() const { return op; }
};
template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op>
AsyncAwaiter<Op> operator co_await(std::shared_ptr<Op> op) {
    return {std::move(op)};
}

}  // namespace engine
