// The stage HUD around the play: the boss clock from the fight's first frame, a loss report whose
// advice fits the player, the loading screen's bar and tip.
#include "ScreensFixture.h"

#include "config/stage/StageMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "island/IslandData.h"
#include "ui/common/UITools.h"
#include "ui/island/BlockUI.h"
#include "ui/island/StageHeroSkill.h"
#include "ui/island/StageUIRecruitSoldierBtnCtl.h"
#include "ui/island/StageUICtl.h"
#include "ui/island/ToolBlockUI.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/LoadingView.h"
#include "ui/island/StageMainUI.h"
#include "ui/island/WindowBase.h"

using namespace screenstest;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

TEST_F(ScreensFixture, TheBossClockReadsTheWholeFightWhenItsPanelComesUp) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    // The old time is planted so that a panel which comes up before its clock is set would show
    // 02:45 and fail the check.
    hud->SetBossTime("02:45");  // what the last stage's fight left on it
    // The end of the warning is what brings up the boss panel. A single frame later it must
    // already read the full three minutes.
    EventCenter::Instance().EventTrigger(EventKey::PlayWarningFinished);
    tw.Step();
    EXPECT_EQ(Run("expect-active con_BossTitle\nexpect-text txt_BossTime 03:00\n"), 0) << error;
}

TEST_F(ScreensFixture, ALossWithoutHeroesAdvisesTheArmyAndListsNoHeroButtons) {
    WindowBase* w = WindowBase::Instance.get();
    ASSERT_NE(w, nullptr);
    w->OnNewStage();
    EventCenter::Instance().EventTrigger(EventKey::StageOver, ReportType::Lose);
    // The report comes up reportDelay() seconds after the stage ends, and the extra 0.2 gives it
    // time to be on screen before the script looks.
    tw.StepSeconds(w->reportDelay() + 0.2);
    // The profile is new and owns no heroes, so the container for hero buttons must stay hidden.
    // The hint tells the player to fit all the island blocks and bring more soldiers to the boss.
    EXPECT_EQ(Run("expect-active con_Lose\nexpect-inactive con_ReportLoseContainer\n"
                  "expect-text txt_LoseHint 别灰心！把岛块都拼上，带更多士兵打Boss\n"),
              0)
        << error;
}

TEST_F(ScreensFixture, TheLoadingScreenFillsItsBarAndGivesATip) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    hud->ShowLoadingPanel();
    // After one second the bar must have moved past 0.3 although no loading has been reported, so
    // its progress here comes from time passing.
    tw.StepSeconds(1.0);
    LoadingView* view = hud->gameObject().GetComponentInChildren<LoadingView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->shown(), 0.3f);
    EXPECT_LT(view->shown(), 1.0f);  // nothing loaded yet: it never claims done
    // Only the presence of an active tip label is checked, not its words, so the tips can be
    // reworded freely.
    engine::GameObject* tip = engine::GameObject::Find("txt_LoadingTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Run("expect-active img_LoadingArt\n"), 0) << error;
    hud->HideLoadingPanel();
}

TEST_F(ScreensFixture, TheBlockListShowsEachBlocksPowerAndTurnsBlueWhenWon) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    // The stage is chosen before the list is shown, and the expected values below are read from
    // the same stage's configuration. The test therefore follows changes to the block data.
    hud->InitUI(2);
    hud->ShowBlockUI();
    tw.Step();
    BlockUI* list = hud->blockUI();
    ASSERT_NE(list, nullptr);
    const auto stage = StageMgr::Instance().GetStage(2);
    // Two blocks are needed, one to win by its record and one by a fight. This has to be an ASSERT
    // because the lines below index the first two entries.
    ASSERT_TRUE(stage && stage->blocks.size() >= 2);
    ASSERT_EQ(list->slots().size(), stage->blocks.size());
    // Both references point into the configuration held by stage, which stays in scope for the
    // rest of the test.
    const BlockData& first = stage->blocks[0];
    const BlockData& second = stage->blocks[1];
    StagePuzzleBlockSlot* slot = list->SlotOf(first.id);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(UITools::FindDescendant(slot->gameObject(), "txt_PowerValue")->GetComponent<engine::Text>()->text(), std::to_string(first.power));
    // The label reads won blocks over all blocks, so a stage with five blocks starts at "0/5".
    EXPECT_EQ(TextOf("txt_GotBlock"), "0/" + std::to_string(stage->blocks.size()));

    // A resource block lands with its record, an enemy block once its guards are beaten; a block
    // lifted off again is to win again.
    auto landed = std::make_shared<IslandData>();
    // The id is the only field filled in, and it is enough for the list to find the slot.
    landed->id = first.id;
    EventCenter::Instance().EventTrigger(EventKey::AddANewBlockSuccess, net::quillfen::IslandDataPtr(landed));
    // An empty record must be survived and must win nothing: the count below is 2, one for the
    // landed block and one for the fight.
    EventCenter::Instance().EventTrigger(EventKey::AddANewBlockSuccess, net::quillfen::IslandDataPtr());
    // This event carries the block's id alone, where the landing events carry a whole record.
    EventCenter::Instance().EventTrigger(EventKey::FightingWin, second.id);
    EXPECT_TRUE(slot->finished());
    EXPECT_TRUE(list->SlotOf(second.id)->finished());
    EXPECT_EQ(list->finishedCount(), 2);
    // Taking the block off again turns its slot back and brings the count from 2 to 1. The block
    // won by fighting keeps its mark.
    EventCenter::Instance().EventTrigger(EventKey::RemoveANewBlockSuccess, net::quillfen::IslandDataPtr(landed));
    EXPECT_FALSE(slot->finished());
    EventCenter::Instance().EventTrigger(EventKey::FightingWin, 999999);  // no such block: nothing
    EXPECT_EQ(list->finishedCount(), 1);

    // The list is gone a frame after this call, so list and slot must not be used from here on.
    hud->CleatUI();
    tw.Step();
    EXPECT_EQ(hud->blockUI(), nullptr);
}

TEST_F(ScreensFixture, SkillButtonsAreSetOneByOneAndOutOfRangeIsIgnored) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->GetSkillItem(0), nullptr);
    EXPECT_EQ(hud->GetSkillItem(-1), nullptr);
    // Valid indices run from 0 to kSkillButtons - 1. This is the first one past the end, and
    // asking for it gives null just as -1 does.
    EXPECT_EQ(hud->GetSkillItem(StageMainUI::kSkillButtons), nullptr);
    hud->SetSkillItem(StageMainUI::kSkillButtons, 8010, false);  // nothing to set, nothing breaks
    // The index is valid this time but the id is -1, which must leave the button unusable.
    hud->SetSkillItem(1, -1, false);
    EXPECT_FALSE(hud->GetSkillItem(1)->isSkillUsable);
}

TEST_F(ScreensFixture, RecruitIconsFollowTheEnergyAndALockedButtonStaysCovered) {
    StageMainUI* hud = StageMainUI::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->ShowStageMainUI();
    // No fight is started here, so the bar with the recruit buttons is shown by hand and given a
    // frame to come up.
    UITools::SetShown(*hud, "con_FightBar", true);
    tw.Step();
    StageUIRecruitSoldierBtnCtl* army = nullptr;
    // The HUD has recruit buttons of more than one type, so the one for the army is picked by its
    // type, not by its position.
    for (auto* b : hud->gameObject().GetComponentsInChildren<StageUIRecruitSoldierBtnCtl>(true))
        if (b->currentEnmyType == BuildArmyType::Army) army = b;
    ASSERT_NE(army, nullptr);
    engine::GameObject* armyObj = &army->gameObject();
    // The price must be positive, or one below it would not be a meaningful amount of energy to
    // test with.
    ASSERT_GT(army->RecruitPay, 0);
    auto icon = [&] { return UITools::FindDescendant(*armyObj, "img_CreatArmyIcon")->GetComponent<engine::Image>(); };
    // A fill of 1 is a button fully covered and 0 one fully clear.
    auto cover = [&] { return UITools::FindDescendant(*armyObj, "img_CreateArmy")->GetComponent<engine::Image>()->fillAmount(); };
    // The two events sit on either side of the limit. With a price of 10, the event with 9 must
    // leave the button covered and the one with 10 must clear it, so having exactly the price is
    // enough.
    EventCenter::Instance().EventTrigger(EventKey::EnergyAdd, army->RecruitPay - 1);
    EXPECT_FALSE(icon()->enabled());
    EXPECT_FLOAT_EQ(cover(), 1);
    EXPECT_FALSE(army->affordable());
    EventCenter::Instance().EventTrigger(EventKey::EnergyAdd, army->RecruitPay);
    EXPECT_TRUE(icon()->enabled());
    EXPECT_FLOAT_EQ(cover(), 0);
    EXPECT_TRUE(army->affordable());

    army->LockCreatArmyButton();
    // The energy is ten above the price, so the lock is the only thing that can keep the button
    // covered and make Recruit() fail.
    EventCenter::Instance().EventTrigger(EventKey::EnergyAdd, army->RecruitPay + 10);
    EXPECT_FLOAT_EQ(cover(), 1);
    EXPECT_FALSE(icon()->enabled());
    EXPECT_FALSE(army->Recruit());
    // The cover clears with no further energy event, so the button goes by the energy it has
    // already been told about.
    army->UnLockCreatArmyButton();
    EXPECT_FLOAT_EQ(cover(), 0);
}

TEST_F(ScreensFixture, AToolBlockRefillOnlyWhenNoneIsLeft) {
    engine::GameObject* go = engine::Instantiate("prefab/UI/StageUI/ToolBlockUI", &WindowBase::Instance->transform());
    ASSERT_NE(go, nullptr);
    auto* tools = go->GetComponent<ToolBlockUI>();
    ASSERT_NE(tools, nullptr);
    // An empty stock is the condition for a refill, so it is made sure of before the click.
    ASSERT_EQ(KnapsackCtl::Instance().GetToolBlockNum(), 0);
    ASSERT_EQ(Run("click btn_ToolBlock\nwait 0.1\nexpect-text txt_ToolBlockNum 10\n"), 0) << error;
    EXPECT_FALSE(tools->Refill());  // ten held: nothing more
    // The count is unchanged by the refused refill. The script above spells the amount as 10, so
    // it has to change together with kRefill.
    EXPECT_EQ(KnapsackCtl::Instance().GetToolBlockNum(), ToolBlockUI::kRefill);
}

TEST_F(ScreensFixture, TheStandAloneBalanceHolderStandsBackForTheHud) {
    engine::GameObject& holder = engine::GameObject::Create("BalanceHolder", &WindowBase::Instance->transform());
    engine::RectOf(holder).Stretch();
    auto& ctl = holder.AddComponent<StageUICtl>();
    // The holder serves as its own container, which makes this a balance holder that stands
    // outside the HUD.
    ctl.BalanceContainer = engine::Ref<engine::GameObject>(&holder);
    EventCenter::Instance().EventTrigger(EventKey::HelicopterShowFinish);
    EXPECT_FALSE(ctl.balanceShown());  // the HUD shows its own
    // Without the HUD it shows one panel, gone when the balance reports.
    StageMainUI::Instance->gameObject().SetActive(false);
    // Kept so that the shared Instance can be put back at the end. The checks in between are
    // EXPECTs, which carry on after a failure; an ASSERT would return early and leave Instance
    // null.
    auto hud = StageMainUI::Instance;
    StageMainUI::Instance = nullptr;
    EventCenter::Instance().EventTrigger(EventKey::HelicopterShowFinish);
    // The event is repeated on purpose: the one BalanceStop below must be enough to clear the
    // balance after two finishes.
    EventCenter::Instance().EventTrigger(EventKey::HelicopterShowFinish);
    EXPECT_TRUE(ctl.balanceShown());
    EventCenter::Instance().EventTrigger(EventKey::BalanceStop, 5.0f);
    EXPECT_FALSE(ctl.balanceShown());
    StageMainUI::Instance = hud;
}
