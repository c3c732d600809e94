/*
 * Plays effects and music through the manager and the tools object against a null device, then
 * reads back the device's counts, the sources on the sound object, the sound list and the
 * callbacks. The manager, the tools and MonoTools keep static state that outlives a test, so the
 * fixture resets all three before and after each one. Requests take effect at once, while finished
 * sources and destroyed objects go only as the world is stepped.
 */
#include "framework/audio/AudioTools.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/ui/UIActions.h"
#include "framework/audio/AudioMgr.h"
#include "framework/audio/PlayAudio.h"
#include "framework/core/MonoTools.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using net::quillfen::AudioTools;
using net::quillfen::MonoTools;

namespace {
class AudioToolsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the world and the null device are already in
    // place when the audio system is installed.
    AudioToolsTest() {
        Reset();
        AudioSystem::Install(tw.world);
    }
    // Runs before the members are destroyed, so the singletons let go while the world still
    // exists.
    ~AudioToolsTest() override { Reset(); }
    static void Reset() {
        AudioMgr::ResetForTests();
        AudioTools::ResetForTests();
        MonoTools::ResetForTests();
    }
    // -1 stands for no sound object at all, which keeps it apart from 0, an object that carries no
    // sources.
    int SourcesOnSound() {
        GameObject* s = AudioTools::Instance().soundObject.get();
        return s ? static_cast<int>(s->GetComponents<AudioSource>().size()) : -1;
    }

    qftest::TestWorld tw;
    NullAudioDevice& device = AudioDevice::UseNull();
    int callbacks = 0;
    AudioTools::SourceCallback Count() {
        return AudioTools::SourceCallback::Anonymous([this](Ref<AudioSource>) { ++callbacks; });
    }
};
}  // namespace

TEST_F(AudioToolsTest, NoneUnknownAndMissingPlayNothing) {
    auto& mgr = AudioMgr::Instance();
    mgr.PlaySE(SE::None, false, Count());
    mgr.PlaySE(static_cast<SE>(26), false, Count());  // out of range, e.g. from template data
    mgr.PlaySE("NoSuchClip", false, Count());
    EXPECT_EQ(callbacks, 0);
    // 0 and not -1: the sound object has been made, but none of the three requests put a source on
    // it.
    EXPECT_EQ(SourcesOnSound(), 0);
    EXPECT_TRUE(AudioTools::Instance().soundList.empty());
    EXPECT_EQ(device.startedCount(), 0);
    EXPECT_EQ(SEName(static_cast<SE>(-1)), "");
    EXPECT_EQ(SEName(SE::SE_UI_Button), "SE_UI_Button");
    EXPECT_EQ(BGMName(BGM::BGM_fight), "BGM_fight");
}

TEST_F(AudioToolsTest, TwoEffectsInOneFramePlayOnTwoSourcesAndFinishedOnesGo) {
    auto& mgr = AudioMgr::Instance();
    Ref<AudioSource> looped;
    mgr.PlaySE(SE::SE_UI_Button, false, Count());
    mgr.PlaySE(SE::StageSuccess, true, AudioTools::SourceCallback::Anonymous([&](Ref<AudioSource> s) { looped = s; }));
    // One and not two, because the second request passed its own callback. Both callbacks have run
    // by now, before any frame was stepped.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(SourcesOnSound(), 2);
    EXPECT_EQ(device.playingCount(), 2);
    ASSERT_TRUE(looped);
    EXPECT_TRUE(looped->loop);
    tw.StepSeconds(0.3);  // the click (0.04 s) is over and cleaned up; the loop stays
    EXPECT_EQ(SourcesOnSound(), 1);
    EXPECT_EQ(AudioTools::Instance().soundList.size(), 1u);
    // A stopped loop counts as finished, so the cleanup that took the click now takes this source
    // too.
    looped->Stop();
    tw.Step(2);
    EXPECT_FALSE(looped);  // the caller's handle reads empty, nothing dangles
    EXPECT_TRUE(AudioTools::Instance().soundList.empty());
}

TEST_F(AudioToolsTest, MusicSwitchStopsTheFirstTrack) {
    LogCapture log;
    auto& mgr = AudioMgr::Instance();
    mgr.PlayBGM(BGM::BGM_main);
    auto& player = *AudioTools::Instance().bgMusicAudioSource;
    // Copied out because the next call changes the clip on this same player.
    const auto first = player.clip;
    ASSERT_TRUE(first);
    mgr.PlayBGM(BGM::BGM_game);
    EXPECT_NE(player.clip, first);
    EXPECT_TRUE(player.loop);
    EXPECT_EQ(device.playingCount(), 1);
    EXPECT_TRUE(log.Contains("Audio/BGM/BGM_main"));
    EXPECT_TRUE(log.Contains("Audio/BGM/BGM_game"));
    AudioTools::Instance().PlayBackgroundMusicFromResource("NoSuchMusic");  // no such clip: silence, no crash
    EXPECT_EQ(device.playingCount(), 0);
    mgr.StopBGM();
}

TEST_F(AudioToolsTest, DeadPlayerAndSoundObjectAreMadeAgain) {
    auto& tools = AudioTools::Instance();
    tools.PlaySoundFromResource("StageFail", true);
    tools.PlayBackgroundMusicFromResource("BGM_main");
    Object::Destroy(tools.soundObject.get());
    Object::Destroy(tools.bgMusicAudioSource->gameObject());
    // Destroy takes effect at the end of the frame. Stepping lets both objects go and the dead
    // source leave the sound list.
    tw.Step(2);
    EXPECT_TRUE(tools.soundList.empty());
    EXPECT_EQ(device.playingCount(), 0);
    tools.PlaySoundFromResource("StageFail", false);
    tools.PlayBackgroundMusicFromResource("BGM_main");
    // Only the new effect: the loop that played on the destroyed object is not started again.
    EXPECT_EQ(SourcesOnSound(), 1);
    EXPECT_TRUE(tools.bgMusicAudioSource);
    EXPECT_EQ(device.playingCount(), 2);
}

TEST_F(AudioToolsTest, WarningPrintsAndPlayAudioPlaysItsEffect) {
    LogCapture log;
    AudioMgr::Instance().PlaySE(SE::Warning);
    EXPECT_TRUE(log.Contains("Warning"));
    EXPECT_EQ(device.startedCount(), 1);
    GameObject& go = GameObject::Create("Sfx");
    auto& pa = go.AddComponent<PlayAudio>();
    pa.playSE = SE::BulletAttack;
    const auto* call = UIActions::Get().Find("PlayAudio.PlaySE1");
    ASSERT_TRUE(call);
    EXPECT_TRUE((*call)(go));
    // Counts starts, not what is playing now: one for the warning and one for the effect set on
    // the component.
    EXPECT_EQ(device.startedCount(), 2);
    pa.PlaySE(nullptr);  // a missing clip from animation data
    EXPECT_EQ(device.startedCount(), 2);
}
