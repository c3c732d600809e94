#pragma once
// Plays one looping music track and any number of overlapping sound effects, and cleans up the
// finished effects every frame. Sources are held as Refs: a source destroyed with its scene (or
// by the clean-up) reads as empty, so nothing here or in a caller's hands can dangle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonBase.h"

namespace net::quillfen {

class AudioTools : public SingletonBase<AudioTools> {
public:
    using SourceCallback = engine::Delegate<void(engine::Ref<engine::AudioSource>)>;

    engine::Ref<engine::AudioSource> bgMusicAudioSource;
    float bgMusicVolume = 1;
    engine::Ref<engine::GameObject> soundObject;
    std::vector<engine::Ref<engine::AudioSource>> soundList;
    float soundVolume = 1;

    void PlayBackgroundMusicFromResource(std::string_view name);
    void StopBackgroundMusic();
    void PlaySoundFromResource(std::string_view soundName, bool isLoop, SourceCallback callback = {});
    void PlaySound(std::shared_ptr<engine::AudioClip> audioClip, bool isLoop);

    // The per-frame clean-up: from the last effect to the first, stopped ones are destroyed.
    void CleanUp();

protected:
    void Init() override;
    void AfterInit() override;

private:
    friend class SingletonBase<AudioTools>;
    AudioTools() = default;
    engine::GameObject& SoundObject();
    engine::Ref<engine::AudioSource> AddSource(std::shared_ptr<engine::AudioClip> clip, bool isLoop);
};

}  // namespace net::quillfen
