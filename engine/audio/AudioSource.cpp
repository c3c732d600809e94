/*
 * Plays a clip through the current device and remembers the voice id it got, with 0 meaning no
 * voice; the enable, disable and destroy hooks go through the same Play and Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

QF_REGISTER_COMPONENT(AudioSource);

void AudioSource::setVolume(float v) {
    volume_ = Clamp01(v);
    if (voice_) AudioDevice::Get().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Without this the old voice would play on with no id left to stop it.
    Stop();
    if (!clip) return;
    voice_ = AudioDevice::Get().Play(*clip, loop, volume_);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Get().Stop(voice_);
    voice_ = 0;
}

// A clip that ran out leaves voice_ set, so the device has to be asked too.
bool AudioSource::isPlaying() const { return voice_ && AudioDevice::Get().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Deserialize(FieldReader& r) {
    r("loop", loop);
    r("playOnAwake", playOnAwake);
    float v = volume_;
    if (r("volume", v)) volume_ = Clamp01(v);
    std::string path;
    if (r("clip", path)) {
        AudioClip::RegisterLoader();
        clip = Resources::Get().Load<AudioClip>(path);
        if (!clip) Log::Error(r.where() + ": no sound " + path);
    }
}

}  // namespace engine
