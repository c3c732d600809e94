#pragma once
// Callbacks due after a real-time delay (time tasks) or a number of ticks (frame tasks), run once,
// `count` times, or forever (count 0 or less). Both kinds share one id space; an id stays taken
// until its task is removed or has run for the last time.
//
// New tasks wait in a pending list until the next tick. A tick runs due tasks in the order they
// were added; what a callback does to the task lists (adding, removing or replacing any task,
// itself included) never makes the walk skip or double a task: a removed task does not run later
// in that tick, and a task replaced from its own callback keeps what the replacement set. A task
// whose callback's receiver has gone is dropped. A callback that throws is logged; the tick goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/timer/TimeUnit.h"

namespace net::quillfen {

class Timer {
public:
    // `nowMilliseconds` is the clock of time tasks: monotonic real time, untouched by time scale.
    explicit Timer(std::function<double()> nowMilliseconds);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int AddTimeTask(engine::Action callBack, double delay, TimeUnit timeUnit, int count = 1);
    bool RemoveTimeTask(int pid);
    // A negative delay or count keeps the task's own; an empty callBack keeps the old one.
    bool ReplaceTimeTask(int pid, engine::Action callBack, double delay, TimeUnit timeUnit, int count);

    int AddFrameTask(engine::Action callBack, int delay, int count = 1);
    bool RemoveFrameTask(int pid);
    bool ReplaceFrameTask(int pid, engine::Action callBack, int delay, int count);

    // One tick: time tasks, then frame tasks; then the frame counter moves on. A tick asked for
    // from inside a tick's callback is ignored.
    void Update();

    void SetLog(std::function<void(const std::string&)> log) { taskLog_ = std::move(log); }

    int frameCounter() const { return frameCounter_; }
    bool IsUsed(int pid) const { return usedPids_.count(pid) != 0; }
    size_t taskCount() const;

    // Test-only: the last id issued, to exercise the wrap-around.
    void SetLastPidForTests(int pid) { pid_ = pid; }

private:
    struct Task {
        int pid = 0;
        double taskTime = 0;  // due: clock milliseconds, or a frame number
        engine::Action callBack;
        bool hadCallBack = false;  // a callback that later reads dead means its receiver is gone
        int count = 1;
        double delay = 0;
        bool removed = false;
        // Set when the task is replaced from inside its own callback.
        bool running = false;
        bool delayReplaced = false;
        bool countReplaced = false;
    };
    struct List {
        std::vector<std::shared_ptr<Task>> active;
        std::vector<std::shared_ptr<Task>> pending;
    };

    int IssuePid();
    int Add(List& list, engine::Action callBack, double due, double delay, int count);
    bool Remove(List& list, int pid);
    bool Replace(List& list, int pid, engine::Action callBack, double delay, double now, int count);
    void Tick(List& list, const std::function<double()>& now);
    void Release(int pid) { usedPids_.erase(pid); }

    std::function<double()> now_;
    std::function<void(const std::string&)> taskLog_;
    int pid_ = 0;
    std::unordered_set<int> usedPids_;
    std::vector<int> reUsedPids_;
    List time_;
    List frame_;
    int frameCounter_ = 0;
    bool ticking_ = false;
};

}  // namespace net::quillfen
