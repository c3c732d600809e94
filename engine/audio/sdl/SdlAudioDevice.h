#pragma once
// SDL_mixer playback: one mixer channel per voice, clips decoded once and kept on the clip.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override;
    bool Open();
    int Play(AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int ChannelOf(int voice) const;
    bool open_ = false;
    int next_ = 0;
    std::vector<int> channelVoice_;  // the voice each channel plays now
};

}  // namespace engine
