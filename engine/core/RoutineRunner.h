#pragma once
// Keeps the running routines of a world and resumes each when what it waits for has happened.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

class RoutineRunner {
public:
    ~RoutineRunner() { Clear(); }

    // `host` may be null (the routine then runs until it ends or is stopped).
    RoutineId Start(World& world, Component* host, Routine routine, RoutineId parent = 0);
    // A child routine on the host of routine `parent`.
    RoutineId StartChild(RoutineId parent, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* host);
    bool IsRunning(RoutineId id) const;
    size_t count() const;

    // Resumes routines waiting for a frame, a time or a condition (endOfFrame false), or those
    // waiting for the end of the frame (endOfFrame true).
    void Resume(World& world, bool endOfFrame);
    void Clear();
    // Ends the frames of stopped routines that are not on the stack now (their locals are
    // destroyed), so that nothing in them outlives the objects about to be freed.
    void DestroyStoppedFrames();

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        const Component* host = nullptr;
        bool hasHost = false;
        std::weak_ptr<const void> hostLife;
        RoutineId parent = 0;
        bool stopped = false;
        bool running = false;
    };
    Entry* Find(RoutineId id) const;
    bool HostAlive(const Entry& e) const;
    void Run(Entry& e);
    void StopEntry(Entry& e);
    void Collect();

    World* world_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
