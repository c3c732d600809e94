/*
 * Checks AudioSource, AudioClip and the two audio devices. A source asks the current device for a
 * voice, and the null device keeps count of voices without making a sound, so the tests can see
 * starts and stops. World steps move playback time forward. The last test replaces the null device
 * with the SDL one and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
// Members are initialized in declaration order: the world comes first because the audio system is
// installed into it, and the null device is chosen before that.
struct AudioFixture : ::testing::Test {
    qftest::TestWorld tw;
    NullAudioDevice& device = AudioDevice::UseNull();
    AudioSystem& sys = AudioSystem::Install(tw.world);
};
}  // namespace

TEST_F(AudioFixture, ShippedClipsLoadWithTheirLength) {
    auto click = Resources::Get().Load<AudioClip>("Audio/SE/SE_UI_Button");
    ASSERT_TRUE(click);
    // The tolerance allows for the exact sample count of the file.
    EXPECT_NEAR(click->length(), 0.04f, 0.005f);
    EXPECT_FALSE(Resources::Get().Load<AudioClip>("Audio/SE/NoSuchSound"));
    EXPECT_EQ(AudioClip::ReadWavLength(qftest::AssetsDir() / "Scenes"), 0);  // not a WAV: unknown length
}

TEST_F(AudioFixture, OneShotEndsAfterItsLengthLoopPlaysOn) {
    GameObject& go = GameObject::Create("Sound");
    auto& once = go.AddComponent<AudioSource>();
    // Two sources on one object share a clip, so the loop flag alone explains the different
    // outcome.
    auto& looped = go.AddComponent<AudioSource>();
    once.clip = std::make_shared<AudioClip>("x.wav", 0.5f);
    looped.clip = once.clip;
    looped.loop = true;
    once.Play();
    looped.Play();
    EXPECT_TRUE(once.isPlaying());
    // 0.3 s is inside the 0.5 s clip; the second 0.3 s makes 0.6 s and passes its end.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(once.isPlaying());
    tw.StepSeconds(0.3);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    looped.setVolume(1.7f);
    // Volume is limited to 1, so 1.7 is stored as 1.
    EXPECT_FLOAT_EQ(looped.volume(), 1.0f);
    looped.Stop();
    EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioFixture, SourceWithoutClipPlaysNothingAndDestroyStops) {
    GameObject& go = GameObject::Create("Music");
    auto& src = go.AddComponent<AudioSource>();
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    // Play without a clip never reaches the device, so no voice is even started.
    EXPECT_EQ(device.startedCount(), 0);
    src.clip = std::make_shared<AudioClip>("x.wav", 5.0f);
    src.loop = true;
    src.Play();
    src.Play();  // a restart, not a second voice
    EXPECT_EQ(device.playingCount(), 1);
    Object::Destroy(go);
    // Destruction waits for the end of the frame, so the voice stops only after a step.
    tw.Step();
    EXPECT_EQ(device.playingCount(), 0);
}

TEST(SdlAudio, OpensOnTheDummyDriverOrSaysWhy) {
    // Under test.sh SDL_AUDIODRIVER=dummy, so the mixer opens without a sound card.
    if (!AudioDevice::UseSdl()) GTEST_SKIP() << "no audio driver here";
    auto clip = std::make_shared<AudioClip>(qftest::AssetsDir() / "Audio/SE/SE_UI_Button.wav", 0.04f);
    const int voice = AudioDevice::Get().Play(*clip, true, 0.5f);
    // Voice numbers are positive when playback has started.
    EXPECT_GT(voice, 0);
    EXPECT_TRUE(AudioDevice::Get().IsPlaying(voice));
    AudioDevice::Get().Stop(voice);
    EXPECT_FALSE(AudioDevice::Get().IsPlaying(voice));
    // The device is chosen globally, so the null one is put back for whatever runs next.
    AudioDevice::UseNull();
}
