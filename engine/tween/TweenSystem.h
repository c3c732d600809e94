#pragma once
// Runs every tween of a world once a frame, after the components' Update, on scaled time (or
// unscaled time for tweens that ask). Tweens run whether or not their object is active; a tween
// whose target or link has been destroyed is dropped without calling anything.
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem final : public System {
public:
    static TweenSystem& Of(World& world);

    // Takes ownership of a new tween; it first advances in the next run of the system.
    void Add(std::shared_ptr<TweenCore> tween);

    // Kills every tween whose target is `target` (sequences included); returns how many.
    int KillAll(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    // Running tweens (top level, sequences count as one).
    int ActiveCount() const;
    std::vector<TweenHandle> TweensOf(const Object& target) const;

    void Run(FramePhase phase, World& world) override;
    void Shutdown(World& world) override;

private:
    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    bool running_ = false;
};

}  // namespace engine
