/*
 * Plays clips on SDL_mixer channels and gives each playback its own rising voice id. Open must
 * succeed before Play does anything; Play then decodes the clip if needed, starts a free channel
 * and records the voice in channelVoice_. The other calls find the channel through that table, so
 * an id whose channel has been reused matches nothing.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
int ToMix(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("sound is off: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("sound is off: ") + Mix_GetError());
        // Balances the SDL_InitSubSystem above, because the destructor does nothing while open_ is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    open_ = true;
    return true;
}

int SdlAudioDevice::Play(AudioClip& clip, bool loop, float volume) {
    if (!open_) return 0;
    if (!clip.deviceData) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
        if (!chunk) {
            Log::Error("cannot decode " + clip.file().string() + ": " + Mix_GetError());
            return 0;
        }
        clip.deviceData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.deviceData.get());
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, ToMix(volume));
    const int id = ++next_;
    channelVoice_[channel] = id;
    return id;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    for (int c = 0; c < static_cast<int>(channelVoice_.size()); ++c)
        if (channelVoice_[c] == voice) return c;
    return -1;
}

void SdlAudioDevice::Stop(int voice) {
    const int c = ChannelOf(voice);
    if (c >= 0) {
        Mix_HaltChannel(c);
        channelVoice_[c] = 0;
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    const int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, ToMix(volume));
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    const int c = ChannelOf(voice);
    // A finished clip's id stays in the table until its channel is reused, so the mixer decides.
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine
