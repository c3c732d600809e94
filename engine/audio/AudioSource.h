#pragma once
// A sound source on a scene object: a clip, loop, volume; Play and Stop. Several may sit on one
// object. A source stops when it is disabled or destroyed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float v);

    // Restarts from the beginning if already playing; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

    void Deserialize(FieldReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1;
    int voice_ = 0;
};

}  // namespace engine
