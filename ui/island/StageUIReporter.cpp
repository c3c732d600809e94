/*
 * Shows the end of a stage as a win, a loss or a new block, and grants what a win brings. KeepWin
 * grants the pass, the experience and the items, and may run before the report opens;
 * ShowReportWindow calls it if that has not happened for the stage, then displays the result with
 * item lines and a bar that FillPass refills once per level gained. kept_, xpDone_, collected_ and
 * specialTaken_ keep a step from running twice. A win or a loss closes through BackToMap, a new
 * block through GetNewBlock.
 */
#include "ui/island/StageUIReporter.h"

#include "config/settings/GameSettingTools.h"
#include "config/shop/UserLevelTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "config/stage/StageMgr.h"
#include "services/AdsCtl.h"
#include "services/EventTools.h"
#include "ui/island/HeroInfoWindow.h"
#include "ui/common/UITools.h"
#include "ui/island/MainUI.h"
#include "ui/common/SpriteTools.h"
#include "ui/island/UI3DMesh.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageUIReporter);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageUIReporter> StageUIReporter::Instance;

void StageUIReporter::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<StageUIReporter>(this);
    AddClickListener("btn_winReturn", [this] { GetNormalReword(); });
    AddClickListener("btn_ReporterWinSpecialReword", [this] { GetSpecialReword(); });
    AddClickListener("btn_Lose", [this] { HideLosePanel(); });
    AddClickListener("btn_ReportLoseItem1", [this] { ChangeToHeroPanel(); });
    AddClickListener("btn_GetBlock", [this] { GetNewBlock(); });
    UITools::SetShown(*this, "con_Win", false);
    UITools::SetShown(*this, "con_Lose", false);
    UITools::SetShown(*this, "con_GetBlock", false);
    UITools::SetShown(*this, "img_UnlockSoldier", false);
}

void StageUIReporter::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::StageWinAndShowLevelSlider, this, &StageUIReporter::GetXP);
}

void StageUIReporter::ShowReportWindow(ReportType type, int NowStageID) {
    // Opens the latches for the new report; with collected_ still set from the last one, neither
    // the win nor the lose button would close it.
    collected_ = specialTaken_ = false;
    UITools::SetShown(*this, "con_Lose", false);
    UITools::SetShown(*this, "con_Win", false);
    UITools::SetShown(*this, "con_GetBlock", false);
    UITools::SetShown(*this, "img_UnlockSoldier", false);
    ClearLines();
    if (type == ReportType::GetBlock) {
        ShowGetBlock(NowStageID);
        return;
    }
    if (type == ReportType::Lose) {
        stageID = NowStageID;
        reportType = type;
        // Forgets a win that was kept but not shown, so a later win of the same stage is granted
        // instead of being taken for this one.
        kept_ = false;
        EventTools::Instance().StageLose(NowStageID);
        UITools::SetShown(*this, "con_Lose", true);
        // The hero buttons only help a player who has heroes on the line-up; without any, the
        // advice is the army's, and no list follows the line that announces one.
        const bool heroes = !PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty();
        UITools::SetShown(*this, "con_ReportLoseContainer", heroes);
        SetText("txt_LoseHint", heroes ? "别灰心，试试这样变强：" : "别灰心！把岛块都拼上，带更多士兵打Boss");
        return;
    }
    if (type != ReportType::Win) {
        engine::Log::Error("未知的结算类型 " + std::to_string(static_cast<int>(type)));
        return;
    }
    // Normally kept at the moment of the win already; a report opened without one keeps it now.
    if (!kept_ || stageID != NowStageID) KeepWin(NowStageID);
    // The kept win is used up here. Left set, it would make KeepWin return early when the same
    // stage is won again, and that win would bring nothing.
    kept_ = false;
    EventTools::Instance().StageWin(NowStageID);
    UITools::SetShown(*this, "con_Win", true);
    if (UI3DMesh* mesh = UI3DMesh::Instance.get()) {
        mesh->ShowMe();
        mesh->CreateReportBlock(StageMgr::Instance().GetReportIslandData(NowStageID));
    }
    // Set both ways on each win, because GetSpecialReword hides the button after use. Stage id 3
    // has no special reward, 4 is the first that does.
    if (NowStageID < 4) UITools::SetShown(*this, "btn_ReporterWinSpecialReword", false);
    else UITools::SetShown(*this, "btn_ReporterWinSpecialReword", true);
    // Reads shownXP_, since AddXP has already set reportReward.xp to 0.
    SetText("txt_addEXP", "+" + std::to_string(shownXP_) + " EXP");
    SetText("txt_levelNum", "Lv." + std::to_string(levelBefore_));
    SetSliderValue("sli_levelSlider", progressBefore_);
    AddLines(reportReward.rewardItems);
    FillBar();
}

void StageUIReporter::KeepWin(int NowStageID) {
    if (kept_ && stageID == NowStageID) return;
    kept_ = true;
    stageID = NowStageID;
    reportType = ReportType::Win;
    xpDone_ = false;
    levelUps_ = 0;
    bounces_ = 0;
    auto& p = PlayerDataCtl::Instance();
    // Read before AddXP changes the profile: the report starts its level text and bar from these
    // two values.
    levelBefore_ = p.GetPlayerLevel();
    progressBefore_ = p.GetPlayerLevelUpProgress();
    // Drawn once for this win: the report shows exactly what was granted.
    reportReward = StageMgr::Instance().GetReportReward(NowStageID);
    shownXP_ = reportReward.xp;
    // Kept the moment the stage is won: a game closed (or killed) on the report loses nothing,
    // and "收下" only leads on.
    p.PassStage(NowStageID);
    // Needs reportType, xpDone_ and reportReward as set above; with a stale type or flag it would
    // return without adding anything.
    AddXP();
    auto& bag = KnapsackCtl::Instance();
    for (const ReportRewardItem& item : reportReward.rewardItems)
        if (item.gameItem && item.num != 0) bag.ChangeItemNum(item.itemId, item.num);
}

// Appends to what is there, so the special reward's lines follow the win's own. lines_ remembers
// them for ClearLines.
void StageUIReporter::AddLines(const std::vector<ReportRewardItem>& items) {
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_itemContent");
    for (const ReportRewardItem& item : items) {
        if (!item.gameItem) continue;  // not a catalog item: nothing to show (nor granted)
        engine::GameObject* line = UITools::LoadInto(kItemSlot, holder, false);
        if (!line) return;
        UITools::SetSprite(*line, "img_ItemIcon", SpriteTools::Instance().GetSpriteByResourcePath(item.gameItem->prefabPath));
        UITools::SetText(*line, "txt_ItemNum", "+" + std::to_string(item.num));
        UITools::SetText(*line, "txt_ItemName", item.gameItem->name);
        lines_.emplace_back(line);
    }
}

void StageUIReporter::ClearLines() {
    for (auto& l : lines_)
        if (l) engine::Object::Destroy(*l);
    lines_.clear();
}

void StageUIReporter::AddXP() {
    if (xpDone_ || reportType != ReportType::Win) return;
    xpDone_ = true;  // the experience of a win is added once
    auto& p = PlayerDataCtl::Instance();
    const auto& ladder = UserLevelTools::Instance();
    int64_t xp = reportReward.xp;
    // A level at a time: each level gained has its flourish on the bar.
    for (int guard = 0; xp > 0 && guard < 1000; ++guard) {
        // Say 250 XP are won, this level still needs 100 and the next one 200: the first pass adds
        // 100 and counts a level, the second adds the remaining 150 and ends the loop.
        const int64_t total = p.GetPlayerTotalXP();
        if (!ladder.IsPlayerUpdate(total, xp)) {
            p.ChangePlayerXP(xp);
            xp = 0;
            break;
        }
        const int64_t r = ladder.GetUpdateRequireXP(total);
        // A requirement of 0 would add nothing and still count a level on each pass, up to the
        // guard's 1000.
        if (r <= 0) break;
        p.ChangePlayerXP(r);
        xp -= r;
        ++levelUps_;
    }
    reportReward.xp = 0;
}

void StageUIReporter::FillBar() {
    // The experience is already in the profile; the bar replays the gain a level at a time.
    SetText("txt_levelNum", "Lv." + std::to_string(PlayerDataCtl::Instance().GetPlayerLevel() - levelUps_));
    // Without a level-up the bar goes on from where the slider stands, which ShowReportWindow has
    // set to progressBefore_.
    FillPass(levelUps_, levelUps_ > 0 ? progressBefore_ : GetSliderValue("sli_levelSlider"));
}

// Plays one level per call. While levelsLeft is above 0 the bar runs to full, swells and shrinks
// back, and only then does the last completion call this again with one level less, from 0. At 0
// levels left it stops at the profile's real progress.
void StageUIReporter::FillPass(int levelsLeft, float from) {
    // bar_ holds whichever step is running, fill, swell or shrink, so this also stops a chain left
    // over from an earlier call before a new one moves the same slider.
    bar_.Kill();
    const engine::Ref<engine::Object> self(this);
    if (levelsLeft <= 0) {
        const float to = PlayerDataCtl::Instance().GetPlayerLevelUpProgress();
        // Unscaled time lets the bar move even while the game's time scale is 0.
        bar_ = engine::Tweens::FromTo<float>(self, from, to, GetXpTime, [this](const float& v) { SetSliderValue("sli_levelSlider", v); })
                   .SetUnscaled();
        return;
    }
    // Up to the end of this level, a flourish, then the next level from empty.
    bar_ = engine::Tweens::FromTo<float>(self, from, 1.0f, GetXpTime, [this](const float& v) { SetSliderValue("sli_levelSlider", v); })
               .SetUnscaled()
               .OnComplete([this, levelsLeft] {
                   ++bounces_;
                   AudioMgr::Instance().PlaySE(SE::userLevelUp);
                   // The profile already has the final level, so this counts back from it: at
                   // final level 7, levelsLeft 2 gives 6 and levelsLeft 1 gives 7.
                   const int level = PlayerDataCtl::Instance().GetPlayerLevel() - levelsLeft + 1;
                   SetText("txt_levelNum", "Lv." + std::to_string(level));
                   UnlockSoldier(level);
                   engine::GameObject* barObj = UITools::FindDescendant(gameObject(), "sli_levelSlider");
                   // Without the bar's object there is nothing to swell, but the next pass must
                   // still start, or the remaining levels would get no text, sound or unlock
                   // badge.
                   if (!barObj) {
                       FillPass(levelsLeft - 1, 0);
                       return;
                   }
                   engine::Transform& t = barObj->transform();
                   bar_ = engine::Tweens::Scale(t, 1.2f, 0.2f).SetUnscaled().OnComplete([this, levelsLeft, &t] {
                       bar_ = engine::Tweens::Scale(t, 1.0f, 0.2f).SetUnscaled().OnComplete([this, levelsLeft] {
                           SetSliderValue("sli_levelSlider", 0);
                           FillPass(levelsLeft - 1, 0);
                       });
                   });
               });
}

// Once KeepWin has run, xpDone_ is true and this returns at once, so the event cannot add a win's
// experience a second time or restart the bar.
void StageUIReporter::GetXP() {
    if (xpDone_ || reportType != ReportType::Win) return;
    AddXP();
    FillBar();
}

void StageUIReporter::GetNormalReword() {
    if (collected_ || reportType != ReportType::Win) return;
    // Stops a second press from sending HideWinPanel's events again, and also ends the special
    // offer, since GetSpecialReword tests the same flag.
    collected_ = true;
    // The pass, the experience and the rewards were kept when the stage was won.
    HideWinPanel();
}

void StageUIReporter::GetSpecialReword() {
    if (specialTaken_ || collected_) return;
    AdsCtl* ads = AdsCtl::Instance.get();
    if (!ads) return;
    ads->ShowRewordAds(engine::Action::Bind(this, "special", [this] {
        // Tested again because the callback can come later than the press: by then the report may
        // be closed, or an earlier callback may have granted the bonus.
        if (specialTaken_ || collected_) return;
        specialTaken_ = true;
        UITools::SetShown(*this, "btn_ReporterWinSpecialReword", false);
        const ReportReward bonus = StageMgr::Instance().GetSpecialReportReward(stageID);
        auto& bag = KnapsackCtl::Instance();
        // Granted right here, not on closing the report, so GetNormalReword has no bonus to add.
        for (const ReportRewardItem& item : bonus.rewardItems)
            if (item.gameItem && item.num != 0) bag.ChangeItemNum(item.itemId, item.num);
        AddLines(bonus.rewardItems);
    }));
}

// The common way out of a win and a loss. The windows are switched before ReturnToMap is sent, so
// its listeners are called after ShowMainUI.
void StageUIReporter::BackToMap() {
    if (WindowBase* w = WindowBase::Instance.get()) {
        w->HideStageMainUI();
        w->HideReportUI();
        w->ShowMainUI();
    }
    EventCenter::Instance().EventTrigger(EventKey::ReturnToMap);
}

void StageUIReporter::HideWinPanel() {
    UITools::SetShown(*this, "con_Win", false);
    if (UI3DMesh* mesh = UI3DMesh::Instance.get()) mesh->HideMe();
    ClearLines();
    // Comes before the events below, so GetNewBlock and the refreshes go out after the return to
    // the map.
    BackToMap();
    auto& bus = EventCenter::Instance();
    bus.EventTrigger(EventKey::GetNewBlock, stageID);
    bus.EventTrigger(EventKey::ReflashPlayerData);
    bus.EventTrigger(EventKey::HeroFragmentNumChanged);
    AudioMgr::Instance().PlayBGM(BGM::BGM_main);
}

void StageUIReporter::ShowGetBlock(int NowStageID) {
    stageID = NowStageID;
    reportType = ReportType::GetBlock;
    UITools::SetShown(*this, "con_GetBlock", true);
    UITools::SetShown(*this, "btn_GetBlock", true);
    engine::Transform* holder = GetSavedComponent<engine::Transform>("con_blocks");
    if (!holder) return;
    // Clears the cells of the block shown before, which would otherwise mix with the new shape.
    for (const auto& c : holder->children()) engine::Object::Destroy(*c);
    const IntGrid blank = StageMgr::Instance().GetReportIslandData(NowStageID);
    const int rows = static_cast<int>(blank.size());
    int columns = 0;
    // Rows may differ in length; the widest one sets the width used for centring.
    for (const auto& row : blank) columns = std::max(columns, static_cast<int>(row.size()));
    constexpr float kCell = 72;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < static_cast<int>(blank[i].size()); ++j) {
            // Only cells marked 1 belong to the shape; the others stay empty but still count for
            // the position.
            if (blank[i][j] != 1) continue;
            engine::GameObject* cell = UITools::LoadAt(UI3DMesh::kReportBlock, holder);
            if (!cell) return;
            if (auto* rt = cell->GetComponent<engine::RectTransform>()) {
                // Centres the grid on the anchor. With 3 columns, j 0, 1 and 2 give x -72, 0 and
                // 72; with 2 rows, i 0 and 1 give y 36 and -36, so row 0 has the highest y.
                rt->setAnchoredPosition({(j - (columns - 1) / 2.0f) * kCell, ((rows - 1) / 2.0f - i) * kCell});
                // A cell is 66 wide at a spacing of 72, which leaves a gap of 6 between
                // neighbours.
                rt->setSizeDelta({kCell - 6, kCell - 6});
            }
        }
}

void StageUIReporter::GetNewBlock() {
    if (reportType != ReportType::GetBlock) return;
    UITools::SetShown(*this, "btn_GetBlock", false);
    UITools::SetShown(*this, "con_GetBlock", false);
    if (WindowBase* w = WindowBase::Instance.get()) {
        w->ShowMainUI();
        w->HideReportUI();
    } else {
        // With no WindowBase to hide the report, it switches itself off.
        gameObject().SetActive(false);
    }
}

// FillPass calls this for each level the bar completes, so a gain of several levels cannot skip an
// unlock in between. A level that unlocks nothing returns false and leaves a badge already shown
// as it is.
bool StageUIReporter::UnlockSoldier(int level) {
    const auto& s = GameSettingTools::Instance();
    // Tested in this order, so if two unlocks share a level, the earlier one in the chain gives
    // the picture.
    const char* path = level == s.UnlockSoldierLevel()   ? "Textures/icon/icon_soldier001"
                       : level == s.UnlockMachineLevel() ? "Textures/icon/icon_soldier006"
                       : level == s.UnlockTankLevel()    ? "Textures/icon/icon_soldier002"
                                                         : nullptr;
    if (!path) return false;
    UITools::SetPicture(*this, "img_UnlockSoldier", UITools::Sprite(path));
    UITools::SetShown(*this, "img_UnlockSoldier", true);
    // The badge pops in over the bar, the way the other unlock effects do.
    if (engine::GameObject* badge = UITools::FindDescendant(gameObject(), "img_UnlockSoldier")) {
        // Set small before each pop, because the last one left the scale at 1. OutBack then runs
        // slightly past 1 and settles.
        badge->transform().setLocalScale({0.2f, 0.2f, 0.2f});
        engine::Tweens::Scale(badge->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetUnscaled();
    }
    return true;
}

void StageUIReporter::ChangeToShop() {
    // Goes back to the map first, so the page is switched after ShowMainUI has been called.
    HideLosePanel();
    if (MainUI* m = MainUI::Instance.get()) m->ChangeToggleValue("tog_ChangeToPage1", true);
}

void StageUIReporter::HideLosePanel() {
    // The same latch as the win's: the first press closes the report, and further ones do not send
    // ReturnToMap again.
    if (collected_) return;
    collected_ = true;
    UITools::SetShown(*this, "con_Lose", false);
    BackToMap();
    AudioMgr::Instance().PlayBGM(BGM::BGM_main);
}

void StageUIReporter::ChangeToHeroPanel() {
    const auto lineUp = PlayerHeroDataCtl::Instance().GetBattleHeroDataItems();
    HideLosePanel();
    if (MainUI* m = MainUI::Instance.get()) m->ChangeToggleValue("tog_ChangeToPage4", true);
    // An empty line-up still leads to the page, but there is no first hero whose window could be
    // opened.
    if (!lineUp.empty())
        if (HeroInfoWindow* h = HeroInfoWindow::Instance.get()) h->Open(lineUp.front().id);
}
