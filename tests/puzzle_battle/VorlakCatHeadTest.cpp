// The cat heads of the stage screen with the game's head templates: who speaks when, eating
// pushing the wait back, the bubble's lockout, leaving, and nothing left running after a clear.
#include <gtest/gtest.h>

#include "config/settings/GameSettingTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trackable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle_battle/VorlakCatHead.h"
#include "puzzle_battle/VorlakCatHeadGroup.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/TestWorld.h"

namespace {

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST(VorlakCatHeadTurns, FourAndFiveHeadsKeepTheOuterOnesQuiet) {
    const struct { int count; std::vector<int> order; } cases[] = {
        {5, {1, 2, 3, 1, 2, 3}}, {3, {0, 1, 2, 0, 1, 2}}, {4, {1, 2, 1, 2}}, {1, {0, 0, 0}}, {2, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<int> got;
        int index = 0;
        for (size_t k = 0; k < c.order.size(); ++k) {
            // The index goes in one past the last speaker and SpeakerIndex brings it into range.
            // With five heads, 0 becomes 1, and after 3 the incoming 4 wraps to 1, so heads 0 and
            // 4 never speak. With three heads, 3 wraps to 0.
            index = VorlakCatHeadGroup::SpeakerIndex(index, c.count);
            got.push_back(index);
            ++index;
        }
        EXPECT_EQ(got, c.order) << c.count << " heads";
    }
}

class VorlakCatHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerHeroDataCtl::ResetForTests();
        canvas = &engine::GameObject::Create("Canvas");
        engine::RectOf(*canvas);
        canvas->AddComponent<engine::Canvas>();
        group = &canvas->AddComponent<VorlakCatHeadGroup>();
        tw.Step();
    }
    // Loads one head per hero id and waits for them.
    void LoadHeads(std::initializer_list<int> heroIDs) {
        std::vector<PlayerHeroTransData> heros;
        // The result is dereferenced unchecked, so each id must be a hero the player data can
        // return.
        for (int id : heroIDs) heros.push_back(*PlayerHeroDataCtl::Instance().GetHeroDataItem(id));
        loaded = false;
        group->LoadCatHeads(heros, engine::Action::Bind(&ears, "loaded", [this] { loaded = true; }));
        // Loading may take several frames. The limit of ten turns a load that never reports into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 10 && !loaded; ++i) tw.Step();
        ASSERT_TRUE(loaded);
    }
    // Gives the index of the first head marked as speaking, or -1 when none is.
    int Speaking() {
        for (size_t k = 0; k < group->heads.size(); ++k)
            if (group->heads[k]->isCurrentSay) return static_cast<int>(k);
        return -1;
    }

    // Members are built in this order and destroyed in reverse, so the environment exists before
    // the world and before cd is read from the settings, and it outlives both ears and the world.
    qftest::PlayerTestEnv env;
    qftest::TestWorld tw;
    engine::Trackable ears;
    engine::GameObject* canvas = nullptr;
    VorlakCatHeadGroup* group = nullptr;
    bool loaded = false;
    const float cd = GameSettingTools::Instance().CatWantEatCdTime();
};

TEST_F(VorlakCatHeadTest, NoHeadsLoadAndLeaveAtOnce) {
    LoadHeads({});
    EXPECT_TRUE(group->heads.empty());
    group->StartTurns();
    bool left = false;
    group->RunOutAll(engine::Action::Bind(&ears, "left", [&] { left = true; }));
    // No step is made before this check: with no heads to wait for, the callback must come from
    // within RunOutAll.
    EXPECT_TRUE(left);
}

TEST_F(VorlakCatHeadTest, HeadsSpeakInTurnAndEatingPushesTheWaitBack) {
    LoadHeads({8010, 8020, 8030});
    ASSERT_EQ(group->heads.size(), 3u);
    group->StartTurns();
    EXPECT_EQ(Speaking(), 0);
    VorlakCatHead& first = *group->heads[0];
    // Half the wait has passed when the block arrives. Without it the head would ask at cd, and
    // the check at cd + 0.1 shows it still waiting.
    tw.StepSeconds(cd * 0.5);
    EventCenter::Instance().EventTrigger(EventKey::VorlakAddNewBlock, 4);
    const float eat = first.ClipLength("eat");
    ASSERT_GT(eat, 0);
    EXPECT_FLOAT_EQ(first.cdTime, cd + eat);
    // Still waiting where it would have asked without the block.
    tw.StepSeconds(cd * 0.5 + 0.1);
    EXPECT_EQ(Speaking(), 0);
    EXPECT_FALSE(first.isShowEatDialog);
    // The total is now 2 * cd + eat + 0.1 seconds, which leaves room for the lengthened wait to
    // run out.
    tw.StepSeconds(cd + eat);
    EXPECT_TRUE(first.isShowEatDialog);  // asked, bubble up
    tw.StepSeconds(first.ClipLength("mayiya") + 0.1);
    EXPECT_EQ(Speaking(), 1);
}

TEST_F(VorlakCatHeadTest, ABubbleLocksOutTheNextForSixAndAHalfSeconds) {
    LoadHeads({8010});
    VorlakCatHead& head = *group->heads[0];
    head.ShowEatDialog("喵");
    tw.StepSeconds(6.0);
    // At 6.0 seconds the first bubble still holds the lock, so this call must leave the old text
    // in place.
    head.ShowEatDialog("还要");
    auto* text = head.GetSavedComponent<engine::Text>("txt_EatMsg");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "喵");
    EXPECT_GT(head.cv_EatMsgBG->alpha, 0);
    // This brings the total to 6.6 seconds, just past the 6.5 second lock, so the bubble is gone
    // and the next call gets through.
    tw.StepSeconds(0.6);
    EXPECT_FALSE(head.isShowEatDialog);
    EXPECT_FLOAT_EQ(head.cv_EatMsgBG->alpha, 0);
    head.ShowEatDialog("还要");
    EXPECT_EQ(text->text(), "还要");
}

TEST_F(VorlakCatHeadTest, LeavingStopsTheTurnsAndReportsWhenTheLastHeadIsGone) {
    LoadHeads({8010, 8020});
    group->StartTurns();
    bool left = false;
    group->RunOutAll(engine::Action::Bind(&ears, "left", [&] { left = true; }));
    // Leaving takes the length of the clip, so the callback must not have come yet.
    EXPECT_FALSE(left);
    tw.StepSeconds(group->heads[0]->ClipLength("leave") + 0.1);
    EXPECT_TRUE(left);
    EXPECT_EQ(Speaking(), -1);
    // Three full waits give a leftover turn ample time to show itself, by a speaker or by a
    // bubble.
    tw.StepSeconds(cd * 3);
    EXPECT_EQ(Speaking(), -1);
    for (auto& h : group->heads) EXPECT_FALSE(h->isShowEatDialog);
}

TEST_F(VorlakCatHeadTest, AClearedStageLeavesNoTurnRunning) {
    LoadHeads({8010, 8020});
    group->StartTurns();
    tw.StepSeconds(cd + 0.1);  // the first has asked; the next turn is due after its clip
    EventCenter::Instance().EventTrigger(EventKey::ClearStage);
    // Waiting well past the point where the second head would have spoken proves that the pending
    // turn was dropped, not just delayed.
    tw.StepSeconds(cd * 3);
    EXPECT_TRUE(group->heads.empty());
    EXPECT_FALSE(group->turnsRunning());
    // The next stage's heads start from a clean turn.
    LoadHeads({8030});
    group->StartTurns();
    // Index 0 shows that the position reached by the earlier heads was not carried over.
    EXPECT_EQ(Speaking(), 0);
}

}  // namespace
