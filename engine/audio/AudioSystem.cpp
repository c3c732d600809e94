/*
 * Passes unscaled frame time to the current audio device, in the Input phase alone so that other
 * phases don't count the same delta again.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSystem::Install(World& world) {
    AudioClip::RegisterLoader();
    return world.GetOrAddSystem<AudioSystem>();
}

void AudioSystem::Run(FramePhase phase, World& world) {
    if (phase == FramePhase::Input) AudioDevice::Get().Advance(world.time().unscaledDeltaTime);
}

}  // namespace engine
