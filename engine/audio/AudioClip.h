#pragma once
// A sound in the resource store ("Audio/SE/x", ".wav" or ".ogg"). The device decodes it on first
// play; the length is read from the WAV header so the null device knows when a clip ends.
#include <filesystem>
#include <memory>

#include "engine/core/Resources.h"

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip(std::filesystem::path file, float length) : file_(std::move(file)), length_(length) {}
    const std::filesystem::path& file() const { return file_; }
    // Seconds; 0 when unknown (the null device then counts one second).
    float length() const { return length_; }

    // The device's decoded form, kept with the clip.
    std::shared_ptr<void> deviceData;

    // Seconds of PCM in a RIFF/WAVE file; 0 if it is not one.
    static float ReadWavLength(const std::filesystem::path& file);
    static void RegisterLoader();

private:
    std::filesystem::path file_;
    float length_;
};

}  // namespace engine
