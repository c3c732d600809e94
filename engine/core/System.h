#pragma once
// An engine subsystem that takes part in the frame (tweens, animators, physics contacts, path
// agents, UI events, rendering). Systems are created on first use by World::GetOrAddSystem.
namespace engine {

class World;
class GameObject;

enum class FramePhase {
    Input,       // after the platform's events were read, before any Start/Update
    Services,    // after Start, before the components' Update (timers, per-frame services)
    Update,      // after the components' Update
    LateUpdate,  // after the components' LateUpdate
    EndOfFrame,  // after end-of-frame routines, before deferred destruction
    Render,      // after deferred destruction and scene switches
};

class System {
public:
    virtual ~System() = default;
    virtual void Run(FramePhase phase, World& world) {}
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
    // The world is going away; drop references to scene objects.
    virtual void Shutdown(World& world) {}
    // The tree changed under `object`: a child was placed, moved in or out, reordered, switched
    // on or off, or is gone (`object` is that child's parent; a root switched or placed tells of
    // itself). Systems that keep what they derived from the tree (the UI's layout) redo only the
    // part such a change touches.
    virtual void OnTreeChanged(GameObject& object) {}
};

}  // namespace engine
