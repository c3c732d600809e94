#pragma once
// Moves the audio device's clock with the frames (real time, so sounds end while the game's
// time scale is 0 too) and registers the clip loader.
#include "engine/core/System.h"

namespace engine {

class AudioSystem final : public System {
public:
    static AudioSystem& Install(World& world);
    void Run(FramePhase phase, World& world) override;
};

}  // namespace engine
