/*
 * Music plays on one reused source with its own object, while each effect gets a new source
 * component on the shared "Sound" object. Effects go through AddSource, which starts them and
 * records them in soundList; CleanUp, subscribed to the update event, later destroys those that no
 * longer play. The volume fields are read when a sound starts, so changing one does not by itself
 * alter a sound already playing.
 */
#include "framework/audio/AudioTools.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/MonoTools.h"
#include "framework/resources/ResourceLoadTools.h"

namespace net::quillfen {

using namespace engine;

void AudioTools::Init() {
    AudioClip::RegisterLoader();
    SoundObject();
}

void AudioTools::AfterInit() {
    // Subscribed only now that "Sound" exists.
    MonoTools::Instance().AddUpdateEventListener(Action(this, &AudioTools::CleanUp));
}

GameObject& AudioTools::SoundObject() {
    if (GameObject* go = soundObject.get()) return *go;
    GameObject& go = GameObject::Create("Sound");
    // Kept across scene changes, so effects survive a stage switch (and nothing holds a dead one).
    go.world().DontDestroyOnLoad(go);
    soundObject = Ref<GameObject>(&go);
    return go;
}

void AudioTools::PlayBackgroundMusicFromResource(std::string_view name) {
    // One source for all tracks, so a new track replaces the old one instead of overlapping it; it
    // is made again if it was destroyed.
    if (!bgMusicAudioSource) {
        GameObject& go = GameObject::Create("BGMusicAudioSource");
        go.world().DontDestroyOnLoad(go);
        bgMusicAudioSource = Ref<AudioSource>(&go.AddComponent<AudioSource>());
    }
    const std::string path = "Audio/BGM/" + std::string(name);
    Log::Info(path);
    AudioSource& player = *bgMusicAudioSource;
    player.Stop();
    player.clip = ResourceLoadTools::Instance().Load<AudioClip>(path);
    player.loop = true;
    player.setVolume(bgMusicVolume);
    player.Play();  // without a clip: silent
}

void AudioTools::StopBackgroundMusic() {
    if (AudioSource* s = bgMusicAudioSource.get()) s->Stop();
}

Ref<AudioSource> AudioTools::AddSource(std::shared_ptr<AudioClip> clip, bool isLoop) {
    AudioSource& src = SoundObject().AddComponent<AudioSource>();
    src.clip = std::move(clip);
    src.loop = isLoop;
    src.setVolume(soundVolume);
    src.Play();
    Ref<AudioSource> ref(&src);
    soundList.push_back(ref);
    return ref;
}

void AudioTools::PlaySoundFromResource(std::string_view soundName, bool isLoop, SourceCallback callback) {
    SoundObject();
    auto clip = ResourceLoadTools::Instance().Load<AudioClip>("Audio/SE/" + std::string(soundName));
    if (!clip) return;  // no source and no callback
    Ref<AudioSource> src = AddSource(std::move(clip), isLoop);
    // Runs after Play, so the receiver gets a source that is already started and listed.
    if (callback) callback(src);
}

void AudioTools::PlaySound(std::shared_ptr<AudioClip> audioClip, bool isLoop) {
    if (!audioClip) return;  // a missing clip from animation data: no silent source
    AddSource(std::move(audioClip), isLoop);
}

void AudioTools::CleanUp() {
    // Counts down so that an erase shifts only entries already visited: with three entries i is 2,
    // 1, 0. An empty list fails the first test.
    for (size_t i = soundList.size(); i-- > 0;) {
        AudioSource* s = soundList[i].get();
        if (s && s->isPlaying()) continue;
        // A source that is already gone has only its list entry removed.
        if (s) Object::Destroy(s);
        soundList.erase(soundList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace net::quillfen
