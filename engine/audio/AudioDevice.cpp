/*
 * Holds the process's one audio device in a slot; each switch destroys the previous device, so a
 * reference from Get or UseNull is good only until the next one.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& AudioDevice::Get() { return *Slot(); }

void AudioDevice::Set(std::unique_ptr<AudioDevice> device) {
    if (device) Slot() = std::move(device);
}

NullAudioDevice& AudioDevice::UseNull() {
    auto d = std::make_unique<NullAudioDevice>();
    NullAudioDevice& ref = *d;
    Slot() = std::move(d);
    return ref;
}

bool AudioDevice::UseSdl() {
    auto d = std::make_unique<SdlAudioDevice>();
    // Open runs before the slot is touched, so a failure leaves the current device in place.
    if (!d->Open()) return false;
    Slot() = std::move(d);
    return true;
}

}  // namespace engine
