#include "ui/island/StageUIReporter.h"

#include "config/shop/UserLevelTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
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
    UITools::SetShown(*this, "con_Win", false);
    UITools::SetShown(*this, "con_Lose", false);
}

void StageUIReporter::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::StageWinAndShowLevelSlider, this, &StageUIReporter::GetXP);
}

void StageUIReporter::ShowReportWindow(ReportType type, int NowStageID) {
    collected_ = specialTaken_ = false;
    UITools::SetShown(*this, "con_Lose", false);
    UITools::SetShown(*this, "con_Win", false);
    ClearLines();
    if (type == ReportType::Lose) {
        stageID = NowStageID;
        reportType = type;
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
    if (type != ReportType::Win) return;
    // Normally kept at the moment of the win already; a report opened without one keeps it now.
    if (!kept_ || stageID != NowStageID) KeepWin(NowStageID);
    kept_ = false;
    EventTools::Instance().StageWin(NowStageID);
    UITools::SetShown(*this, "con_Win", true);
    if (NowStageID < 4) UITools::SetShown(*this, "btn_ReporterWinSpecialReword", false);
    else UITools::SetShown(*this, "btn_ReporterWinSpecialReword", true);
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
    auto& p = PlayerDataCtl::Instance();
    levelBefore_ = p.GetPlayerLevel();
    progressBefore_ = p.GetPlayerLevelUpProgress();
    // Drawn once for this win: the report shows exactly what was granted.
    reportReward = StageMgr::Instance().GetReportReward(NowStageID);
    shownXP_ = reportReward.xp;
    // Kept the moment the stage is won: a game closed (or killed) on the report loses nothing,
    // and "收下" only leads on.
    p.PassStage(NowStageID);
    AddXP();
    auto& bag = KnapsackCtl::Instance();
    for (const ReportRewardItem& item : reportReward.rewardItems)
        if (item.gameItem && item.num != 0) bag.ChangeItemNum(item.itemId, item.num);
}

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
        const int64_t total = p.GetPlayerTotalXP();
        if (!ladder.IsPlayerUpdate(total, xp)) {
            p.ChangePlayerXP(xp);
            xp = 0;
            break;
        }
        const int64_t r = ladder.GetUpdateRequireXP(total);
        if (r <= 0) break;
        p.ChangePlayerXP(r);
        xp -= r;
        ++levelUps_;
    }
    reportReward.xp = 0;
}

void StageUIReporter::FillBar() {
    const auto& p = PlayerDataCtl::Instance();
    if (levelUps_ > 0) AudioMgr::Instance().PlaySE(SE::userLevelUp);
    SetText("txt_levelNum", "Lv." + std::to_string(p.GetPlayerLevel()));
    const float from = levelUps_ > 0 ? 0.0f : GetSliderValue("sli_levelSlider");
    const float to = p.GetPlayerLevelUpProgress();
    bar_.Kill();
    bar_ = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(this), from, to, GetXpTime,
                                         [this](const float& v) { SetSliderValue("sli_levelSlider", v); })
               .SetUnscaled();
}

void StageUIReporter::GetXP() {
    if (xpDone_ || reportType != ReportType::Win) return;
    AddXP();
    FillBar();
}

void StageUIReporter::GetNormalReword() {
    if (collected_ || reportType != ReportType::Win) return;
    collected_ = true;
    // The pass, the experience and the rewards were kept when the stage was won.
    HideWinPanel();
}

void StageUIReporter::GetSpecialReword() {
    if (specialTaken_ || collected_) return;
    AdsCtl* ads = AdsCtl::Instance.get();
    if (!ads) return;
    ads->ShowRewordAds(engine::Action::Bind(this, "special", [this] {
        if (specialTaken_ || collected_) return;
        specialTaken_ = true;
        UITools::SetShown(*this, "btn_ReporterWinSpecialReword", false);
        const ReportReward bonus = StageMgr::Instance().GetSpecialReportReward(stageID);
        auto& bag = KnapsackCtl::Instance();
        for (const ReportRewardItem& item : bonus.rewardItems)
            if (item.gameItem && item.num != 0) bag.ChangeItemNum(item.itemId, item.num);
        AddLines(bonus.rewardItems);
    }));
}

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
    ClearLines();
    BackToMap();
    auto& bus = EventCenter::Instance();
    bus.EventTrigger(EventKey::GetNewBlock, stageID);
    bus.EventTrigger(EventKey::ReflashPlayerData);
    bus.EventTrigger(EventKey::HeroFragmentNumChanged);
    AudioMgr::Instance().PlayBGM(BGM::BGM_main);
}

void StageUIReporter::HideLosePanel() {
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
    if (!lineUp.empty())
        if (HeroInfoWindow* h = HeroInfoWindow::Instance.get()) h->Open(lineUp.front().id);
}
