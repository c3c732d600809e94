#pragma once
// Where sound goes: SDL_mixer for players, the null device for --headless and tests. The null
// device plays nothing but keeps the same playing state (a clip ends after its length), so the
// game's audio rules are testable. One device per process.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class NullAudioDevice;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A voice id (> 0), or 0 if the clip cannot play.
    virtual int Play(AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Real time passed (the null device ends clips by it).
    virtual void Advance(float seconds) {}

    static AudioDevice& Get();
    // Opens SDL_mixer; on failure logs and keeps the null device. Returns whether sound is on.
    static bool UseSdl();
    // Switches to a fresh null device and returns it (tests, headless runs).
    static NullAudioDevice& UseNull();
    static void Set(std::unique_ptr<AudioDevice> device);
};

}  // namespace engine
