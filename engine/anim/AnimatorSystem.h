#pragma once
// Advances every enabled animator of a world once a frame, after the components' Update.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AnimatorSystem final : public System {
public:
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Run(FramePhase phase, World& world) override;
    int Order() const override { return 10; }  // after tweens, so a tween's end pose is seen
    void Shutdown(World& world) override { animators_.clear(); }
    size_t count() const { return animators_.size(); }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
