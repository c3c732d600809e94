/*
 * Schedules callbacks in two lists, one due by clock milliseconds and one by tick number, which
 * share the same add, remove, replace and tick code. Update first merges pending tasks into a
 * list's active tasks, then walks them, and only after the walk erases the flagged ones. Ids come
 * from one counter, and usedPids_ holds those that may not be issued again yet.
 */
#include "framework/timer/Timer.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "framework/core/SafeCall.h"

namespace net::quillfen {

namespace {
std::mutex& PidLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

Timer::Timer(std::function<double()> nowMilliseconds) : now_(std::move(nowMilliseconds)) {}
Timer::~Timer() = default;

// Flagged tasks stay in the lists until a tick ends, so they are left out of the count here.
size_t Timer::taskCount() const {
    auto live = [](const std::vector<std::shared_ptr<Task>>& v) {
        return static_cast<size_t>(std::count_if(v.begin(), v.end(), [](const auto& t) { return !t->removed; }));
    };
    return live(time_.active) + live(time_.pending) + live(frame_.active) + live(frame_.pending);
}

// Wrapping at INT_MAX keeps the increment from overflowing, and the loop steps over ids that
// long-lived tasks still hold.
int Timer::IssuePid() {
    std::lock_guard<std::mutex> guard(PidLock());
    do {
        ++pid_;
        if (pid_ == INT_MAX) pid_ = 0;
    } while (usedPids_.count(pid_) != 0);
    return pid_;
}

int Timer::Add(List& list, engine::Action callBack, double due, double delay, int count) {
    auto task = std::make_shared<Task>();
    task->pid = IssuePid();
    usedPids_.insert(task->pid);
    task->taskTime = due;
    // Read before the move below empties callBack. A task added without a callback is thereby told
    // apart from one whose receiver has gone, and is not dropped for it.
    task->hadCallBack = callBack.alive();
    task->callBack = std::move(callBack);
    task->delay = delay;
    task->count = count;
    list.pending.push_back(task);
    return task->pid;
}

bool Timer::Remove(List& list, int pid) {
    bool found = false;
    for (auto* v : {&list.active, &list.pending}) {
        // The id is released as soon as a task is flagged, so a new task may carry the same id
        // while the old one is still listed; skipping removed tasks finds the right one.
        auto it = std::find_if(v->begin(), v->end(), [pid](const auto& t) { return t->pid == pid && !t->removed; });
        if (it == v->end()) continue;
        // Only flagged: a tick may be walking this list; it drops flagged tasks when it ends.
        (*it)->removed = true;
        Release(pid);
        found = true;
    }
    return found;
}

bool Timer::Replace(List& list, int pid, engine::Action callBack, double delay, double now, int count) {
    std::shared_ptr<Task> task;
    for (auto* v : {&list.active, &list.pending}) {
        auto it = std::find_if(v->begin(), v->end(), [pid](const auto& t) { return t->pid == pid && !t->removed; });
        if (it != v->end()) {
            task = *it;
            break;
        }
    }
    if (!task) return false;
    if (delay >= 0) {
        task->delay = delay;
        // The new due time counts from now, not from the old due time. Id and list position stay
        // as they were.
        task->taskTime = now + delay;
        if (task->running) task->delayReplaced = true;
    }
    if (count >= 0) {
        task->count = count;
        if (task->running) task->countReplaced = true;
    }
    if (callBack.alive()) {
        task->hadCallBack = true;
        task->callBack = std::move(callBack);
    }
    return true;
}

void Timer::Tick(List& list, const std::function<double()>& now) {
    for (auto& t : list.pending) list.active.push_back(std::move(t));
    list.pending.clear();

    // Callbacks only add to the pending list and only flag removals, so the active list keeps
    // its positions during the walk.
    const size_t n = list.active.size();
    for (size_t i = 0; i < n; ++i) {
        // Holding a shared_ptr copy keeps the task alive through its own callback.
        std::shared_ptr<Task> task = list.active[i];
        if (task->removed) continue;
        if (task->hadCallBack && !task->callBack.alive()) {
            task->removed = true;
            // Released only after the walk, so a callback later in this walk cannot be issued the
            // same id.
            reUsedPids_.push_back(task->pid);
            continue;
        }
        if (now() < task->taskTime) continue;

        task->running = true;
        // Cleared before the call, so afterwards the flags show only what this callback replaced.
        task->delayReplaced = task->countReplaced = false;
        if (task->callBack.alive()) SafeCall("Timer", task->callBack);
        task->running = false;
        if (task->removed) continue;  // removed itself

        if (!task->countReplaced && task->count == 1) {
            task->removed = true;
            reUsedPids_.push_back(task->pid);
            continue;
        }
        // A count of 3 goes to 2, then 1, and the third run ends the task above. Counts of 0 or
        // less match neither test and repeat forever.
        if (!task->countReplaced && task->count > 1) --task->count;
        // The next due time builds on the last one, so lateness does not add up: due at 100 with
        // delay 50 and run at 108, the task is next due at 150. A task far behind runs once per
        // tick until it has caught up.
        if (!task->delayReplaced) task->taskTime += task->delay;
    }
    list.active.erase(std::remove_if(list.active.begin(), list.active.end(), [](const auto& t) { return t->removed; }),
                      list.active.end());

    for (int pid : reUsedPids_) Release(pid);
    reUsedPids_.clear();
}

int Timer::AddTimeTask(engine::Action callBack, double delay, TimeUnit timeUnit, int count) {
    const double ms = ToMilliseconds(delay, timeUnit);
    return Add(time_, std::move(callBack), now_() + ms, ms, count);
}

bool Timer::RemoveTimeTask(int pid) { return Remove(time_, pid); }

bool Timer::ReplaceTimeTask(int pid, engine::Action callBack, double delay, TimeUnit timeUnit, int count) {
    return Replace(time_, pid, std::move(callBack), delay >= 0 ? ToMilliseconds(delay, timeUnit) : -1.0, now_(), count);
}

int Timer::AddFrameTask(engine::Action callBack, int delay, int count) {
    // With the counter at 10, a delay of 2 is due in the tick numbered 12; a delay of 0 added
    // between ticks is due in the very next one.
    return Add(frame_, std::move(callBack), double(frameCounter_) + delay, delay, count);
}

bool Timer::RemoveFrameTask(int pid) { return Remove(frame_, pid); }

bool Timer::ReplaceFrameTask(int pid, engine::Action callBack, int delay, int count) {
    return Replace(frame_, pid, std::move(callBack), delay, double(frameCounter_), count);
}

void Timer::Update() {
    // A nested tick would append to and erase from the active list under the outer walk and shift
    // its positions.
    if (ticking_) return;
    ticking_ = true;
    Tick(time_, now_);
    const std::function<double()> frameNow = [this] { return double(frameCounter_); };
    // Runs second, so a frame task added by a time callback is merged now and, with delay 0, runs
    // in this same Update.
    Tick(frame_, frameNow);
    ++frameCounter_;
    ticking_ = false;
}

}  // namespace net::quillfen
