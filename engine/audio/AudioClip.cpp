/*
 * Registers the loader for sound clips and works out a WAV file's length in seconds from its
 * header, without reading the samples. Files that aren't RIFF/WAVE, such as .ogg, still load but
 * get length 0.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

float AudioClip::ReadWavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    auto u32 = [](const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; };
    // Walks the chunks, at most 64 of them. "fmt " must come before "data", or the byte rate is
    // still 0 and so is the result.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char ch[8];
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return 0;
        const uint32_t size = u32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            // The byte rate sits at offset 8 of the format chunk. At 176400 bytes per second,
            // 88200 bytes of data last 0.5 seconds.
            byteRate = u32(fmt + 8);
            // Skips any format extension, plus the pad byte that follows a chunk of odd size.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            return byteRate ? static_cast<float>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

void AudioClip::RegisterLoader() {
    auto& res = Resources::Get();
    // Keeps the first registration, so repeated calls do nothing.
    if (res.HasLoader(typeid(AudioClip))) return;
    res.RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        return std::make_shared<AudioClip>(file, ReadWavLength(file));
    });
}

}  // namespace engine

namespace engine {
// Sound clips load from the first use on (tests and tools that never install the audio system).
[[maybe_unused]] static const bool kAudioClipLoader = (AudioClip::RegisterLoader(), true);
}  // namespace engine
