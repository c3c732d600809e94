#pragma once
// Silent playback that keeps time: a voice plays until stopped or, unless looping, until its
// clip's length has passed.
#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    int Play(AudioClip& clip, bool loop, float volume) override {
        const int id = ++next_;
        voices_[id] = {clip.length() > 0 ? clip.length() : 1.0f, loop, volume, 0};
        ++started_;
        return id;
    }
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int voice, float volume) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    }
    bool IsPlaying(int voice) const override { return voices_.count(voice) != 0; }
    void Advance(float seconds) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            it->second.elapsed += seconds;
            if (!it->second.loop && it->second.elapsed >= it->second.length) it = voices_.erase(it);
            else ++it;
        }
    }

    // Ends a voice as if its clip had run out (tests).
    void Finish(int voice) { voices_.erase(voice); }
    int playingCount() const { return static_cast<int>(voices_.size()); }
    int startedCount() const { return started_; }
    float VolumeOf(int voice) const {
        auto it = voices_.find(voice);
        return it == voices_.end() ? 0 : it->second.volume;
    }

private:
    struct Voice { float length; bool loop; float volume; float elapsed; };
    std::map<int, Voice> voices_;
    int next_ = 0;
    int started_ = 0;
};

}  // namespace engine
