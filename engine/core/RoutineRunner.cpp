/*
 * Runs coroutines by polling. An awaiter writes into the promise what the routine waits for, and
 * Resume later checks each entry and continues those whose wait is over. Start runs a routine
 * immediately, up to its first wait. Stopping only marks entries, because a routine may stop
 * itself or others while it is on the stack; their frames are destroyed afterwards. Entries are
 * held by unique_ptr, so references to them survive growth of the list.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type. Since nothing leaves this function, the
        // routine counts as finished and a waiting parent carries on.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("协程异常结束: ") + e.what());
    } catch (...) {
        Log::Error("协程异常结束");
    }
}

void Routine::await_suspend(Handle parent) {
    auto& p = parent.promise();
    World* world = p.world;
    p.wait = WaitKind::Child;
    // The child runs inside this call up to its first wait. Even if it finishes there, the parent
    // continues only when Resume next polls it.
    p.child = world ? world->routines().StartChild(p.id, std::move(*this)) : 0;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    // Resume needs a strictly later frame, so a wait begun in frame 7 ends in frame 8 even if
    // Resume runs again during 7.
    p.frame = p.world ? p.world->time().frameCount : 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    World* world = p.world;
    const double until = world ? world->time().time + seconds : 0;
    p.wait = Routine::WaitKind::Condition;
    // The small slack keeps rounding in the summed time from costing an extra frame.
    p.condition = [world, until] { return !world || world->time().time >= until - 1e-9; };
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    World* world = p.world;
    // The cast drops fractions of a millisecond: 0.2505 seconds waits 250 ms.
    const int64_t until = world ? world->realClock().NowMilliseconds() + static_cast<int64_t>(seconds * 1000.0f) : 0;
    p.wait = Routine::WaitKind::Condition;
    p.condition = [world, until] { return !world || world->realClock().NowMilliseconds() >= until; };
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineId id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

RoutineId RoutineRunner::Start(World& world, Component* host, Routine routine, RoutineId parent) {
    if (!routine.valid()) return 0;
    world_ = &world;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = routine.Release();
    entry->parent = parent;
    if (host) {
        entry->host = host;
        entry->hasHost = true;
        // This weak token shows whether the raw host pointer may still be followed; HostAlive
        // tests it first.
        entry->hostLife = host->LifeToken();
    }
    auto& p = entry->handle.promise();
    p.world = &world;
    p.id = entry->id;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // The caller still gets an id, but the routine never runs and IsRunning reports false for it.
    if (!HostAlive(e)) {
        StopEntry(e);
        return e.id;
    }
    const RoutineId id = e.id;
    Run(e);
    return id;
}


RoutineId RoutineRunner::StartChild(RoutineId parent, Routine routine) {
    Entry* p = Find(parent);
    if (!p || !world_) return 0;
    Component* host = p->hasHost ? const_cast<Component*>(p->host) : nullptr;
    if (p->hasHost && p->hostLife.expired()) return 0;
    return Start(*world_, host, std::move(routine), parent);
}

void RoutineRunner::Stop(RoutineId id) {
    if (Entry* e = Find(id)) StopEntry(*e);
}

void RoutineRunner::StopEntry(Entry& e) {
    if (e.stopped) return;
    // Marked before the recursion, so an entry reached again returns at once. Children stop with
    // their parent, at every depth.
    e.stopped = true;
    for (const auto& other : entries_)
        if (other->parent == e.id) StopEntry(*other);
}

void RoutineRunner::StopAllOf(const Component* host) {
    for (const auto& e : entries_)
        if (e->hasHost && e->host == host) StopEntry(*e);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    return e && !e->stopped && e->handle && !e->handle.done();
}

size_t RoutineRunner::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && e->handle && !e->handle.done();
    }));
}

bool RoutineRunner::HostAlive(const Entry& e) const {
    if (!e.hasHost) return true;
    auto life = e.hostLife.lock();
    if (!life || e.host->isDestroyed() || e.host->isDestroying()) return false;
    // An inactive host counts as gone: if Resume finds it so, the routine is stopped for good, not
    // paused.
    return e.host->gameObject().activeInHierarchy();
}

void RoutineRunner::Run(Entry& e) {
    auto& p = e.handle.promise();
    // Clear the old wait before resuming, because the coroutine records its next one during
    // resume(). Dropping the condition also releases whatever it captured.
    p.wait = Routine::WaitKind::None;
    p.condition = nullptr;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
}

void RoutineRunner::Resume(World& world, bool endOfFrame) {
    ++depth_;
    // The count is fixed up front, so routines started during this pass, which have already run to
    // their first wait, are not polled until the next. The second bound covers a list that shrinks
    // meanwhile.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.running || !e.handle || e.handle.done()) continue;
        if (!HostAlive(e)) { StopEntry(e); continue; }
        auto& p = e.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case Routine::WaitKind::EndOfFrame: ready = endOfFrame; break;
            case Routine::WaitKind::NextFrame: ready = !endOfFrame && world.time().frameCount > p.frame; break;
            // A stopped child releases its parent just as a finished one does. Children come after
            // their parent in the list, so one ending in this pass frees the parent in the next
            // pass that is not end-of-frame.
            case Routine::WaitKind::Child: ready = !endOfFrame && !IsRunning(p.child); break;
            case Routine::WaitKind::Condition:
                if (!endOfFrame) {
                    try {
                        ready = !p.condition || p.condition();
                    } catch (const std::exception& ex) {
                        Log::Error(std::string("协程等待条件异常: ") + ex.what());
                        StopEntry(e);
                    }
                }
                break;
            case Routine::WaitKind::None: ready = !endOfFrame; break;
        }
        // The condition may itself have stopped this routine, so the flag is read again.
        if (ready && !e.stopped) Run(e);
    }
    --depth_;
    // Only the outermost call collects; at a greater depth a routine or an outer loop is still
    // using the entries.
    if (depth_ == 0) Collect();
}

void RoutineRunner::Collect() {
    std::vector<Routine::Handle> dead;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const std::unique_ptr<Entry>& e) {
                                      // A running coroutine is not suspended, and destroying its
                                      // frame would be undefined behaviour, so it stays until a
                                      // later collection.
                                      if (e->running) return false;
                                      if (!e->stopped && !e->handle.done()) return false;
                                      dead.push_back(e->handle);
                                      return true;
                                  }),
                   entries_.end());
    // Destroying a frame runs destructors of its locals, which may stop other routines.
    for (auto h : dead)
        if (h) h.destroy();
}

void RoutineRunner::DestroyStoppedFrames() {
    // By index: a destructor in a frame may start or stop routines.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.running || !e.handle) continue;
        if (!e.stopped && !e.handle.done()) continue;
        // Being marked stopped lets Collect remove this entry without calling done() on the
        // emptied handle.
        e.stopped = true;
        auto h = e.handle;
        // Emptied before destroy(), so a nested call from a destructor cannot destroy the same
        // frame twice.
        e.handle = {};
        h.destroy();
    }
}

void RoutineRunner::Clear() {
    // Taking the list away first means destructors that call Stop search an empty list, not the
    // one being torn down.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e->handle) e->handle.destroy();
}

}  // namespace engine
