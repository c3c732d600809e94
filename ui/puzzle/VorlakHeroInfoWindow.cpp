/*
 * Shows one owned hero and carries out its star, level and breakthrough actions. SetHeroData takes
 * the hero's current view from the roster, and ShowExclusive and ShowActions derive the controls
 * from it. The action handlers ask the roster for the mode again before they act, and a success
 * shown on screen goes through AfterUpgrade, which redraws, plays the effect and announces the
 * change. While a breakthrough wait is running, Update keeps the countdown current and redraws the
 * whole window when it ends.
 */
#include "ui/puzzle/VorlakHeroInfoWindow.h"

#include <algorithm>
#include <cmath>

#include "config/hero/HeroSkillDataTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/format/TimeFormateTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/HeroStars.h"
#include "ui/common/Moment.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakHeroSlot.h"
#include "ui/puzzle/VorlakNoResourceWindow.h"
#include "ui/puzzle/VorlakUICtl.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakHeroInfoWindow);

engine::Ref<VorlakHeroInfoWindow> VorlakHeroInfoWindow::Instance;

// Lets the template set the interval between countdown redraws; without a value from there it is
// 1.
void VorlakHeroInfoWindow::Deserialize(engine::FieldReader& r) { r("updateCD", updateCD); }

void VorlakHeroInfoWindow::Awake() {
    UIBase::Awake();
    // VorlakHeroSlot reaches this window through Instance, so it has to be set before a slot can
    // hand over a hero.
    Instance = engine::Ref<VorlakHeroInfoWindow>(this);
    EnableUpdate();
    AddClickListener("btn_img_HeroRisingStar", [this] { OnRisingStar(); });
    AddClickListener("btn_img_HeroInfoUpgrade", [this] { OnLevelUp(); });
    AddClickListener("btn_img_HeroInfoBreakThrough", [this] { OnBreakThrough(); });
    AddClickListener("btn_HeroInfoNext", [this] { ShowNext(); });
    AddClickListener("btn_HeroInfoPre", [this] { ShowPre(); });
    AddClickListener("btn_ShowSkillMsg", [this] {
        if (auto* t = GetSavedComponent<engine::Transform>("con_skill2textWindow")) UIShell::Open(t->gameObject());
    });
    AddClickListener("btn_CloseSkillMsg", [this] { CloseSkillPanel(); });
    AddClickListener("btn_HeroInfocClose", [this] { Close(); });
    CloseSkillPanel();
}

// Looks the window up on first use and keeps the reference. While the lookup fails the reference
// stays empty, so the next call tries again, and callers have to handle null.
VorlakNoResourceWindow* VorlakHeroInfoWindow::NoResourceWindow() {
    if (!noResourceWindow_) {
        if (auto* go = UITools::FindDescendant(gameObject(), "con_HeroGetWay"))
            noResourceWindow_ = engine::Ref<VorlakNoResourceWindow>(go->GetComponent<VorlakNoResourceWindow>());
    }
    return noResourceWindow_.get();
}

std::string VorlakHeroInfoWindow::ExclusiveMessage(float value, const std::string& skillDesc) {
    // Rounded, not truncated: 0.29 in single precision is 0.28999..., which must still read 29 %.
    const std::string pct = std::to_string(static_cast<int>(std::lround(value * 100.0))) + "%";
    return "攻击 + " + pct + "\n防御 + " + pct + "\n生命 + " + pct + "\n" + skillDesc;
}

bool VorlakHeroInfoWindow::SetHeroData(int id, bool isReShow) {
    auto& roster = PlayerHeroDataCtl::Instance();
    auto view = roster.GetHeroDataItem(id);
    if (!view || !view->isHaveHero) {
        engine::Log::Error("只能查看已拥有的英雄: " + std::to_string(id));
        return false;
    }
    heroID = id;
    // Also serves as the sign that a hero has been shown: the action handlers do nothing while
    // heroData is empty.
    heroData = view;
    // Restarts the interval, so a newly shown hero gets a full updateCD before its first periodic
    // redraw.
    updateTime = 0;
    const PlayerHeroTransData& hero = *view;
    // Refresh passes false, because an upgrade redraws the same hero; opening or paging passes
    // true and changes the portrait.
    if (isReShow) UITools::SetPicture(*this, "img_HeroInfoPortrait", UITools::ItemSprite(hero.icon));

    SetText("txt_HeroInfoName", hero.HeroName);
    HeroStars::Fill(GetSavedComponent<engine::Transform>("con_RankIcon"), hero.heroStar, 56);
    SetText("txt_HeroPower", std::to_string(hero.heroPower));
    SetText("txt_HeroInfoLevel", "Lv." + std::to_string(hero.currentLevel));
    // The cast cuts off any fraction instead of rounding, so 120.9 reads 120.
    SetText("txt_HeroInfoHp", std::to_string(static_cast<int64_t>(hero.HP)));
    SetText("txt_HeroInfoDef", std::to_string(static_cast<int64_t>(hero.DefenseValue)));
    SetText("txt_HeroInfoAtk", std::to_string(static_cast<int64_t>(hero.AttackValue)));
    ShowExclusive(hero);
    ShowActions(hero);
    return true;
}

// The name, icon and bonus come from the hero's exclusive record, but the description comes from
// skill1. A skill without a record gives an empty description, which leaves just the three bonus
// lines in the message.
void VorlakHeroInfoWindow::ShowExclusive(const PlayerHeroTransData& hero) {
    const auto* ex = VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(hero.exclusive);
    const auto* skill = HeroSkillDataTools::Instance().GetHeroSkillData(hero.skill1);
    const std::string skillDesc = skill ? skill->desc : std::string();
    if (!ex) {
        // A cat without an exclusive record shows an empty panel rather than another cat's.
        for (const char* t : {"txt_HeroExclusiveName", "txt_ExclusiveName", "txt_ExclusiveEscription",
                              "txt_HeroExclusiveNum", "txt_ExclusiveNum", "txt_ExclusiveMsg"})
            SetText(t, "");
        return;
    }
    UITools::SetPicture(*this, "img_HeroExclusiveIcon", UITools::ItemSprite(ex->icon));
    // Both branches are needed because the window is reused: paging from an unlocked hero to a
    // locked one must bring the marker and the counts back.
    const bool unlocked = hero.isUnlockSkill;
    for (const char* c : {"con_HaveNotExclusive"}) unlocked ? HideUI<engine::Transform>(c) : ShowUI<engine::Transform>(c);
    for (const char* t : {"txt_HeroExclusiveNum", "txt_ExclusiveNum"}) unlocked ? HideUI<engine::Text>(t) : ShowUI<engine::Text>(t);
    // Parts held over parts required: 3 of 10 reads 3/10 here and (3/10) in the second label.
    const std::string parts = std::to_string(KnapsackCtl::Instance().GetItemNum(ex->itemId)) + "/" + std::to_string(ex->unclock);
    SetText("txt_HeroExclusiveNum", parts);
    SetText("txt_ExclusiveNum", "(" + parts + ")");
    SetText("txt_HeroExclusiveName", ex->name);
    SetText("txt_ExclusiveName", ex->name);
    SetText("txt_ExclusiveEscription", ex->desc);
    SetText("txt_ExclusiveMsg", ExclusiveMessage(ex->value, skillDesc));
}

void VorlakHeroInfoWindow::ShowActions(const PlayerHeroTransData& hero) {
    auto& roster = PlayerHeroDataCtl::Instance();
    // The previous hero's state may have hidden some of these groups, so all three are shown first
    // and the switches below hide what does not apply.
    ShowUI<engine::Transform>("con_HeroRisingStar");
    ShowUI<engine::Transform>("con_HeroInfoUpgrade");
    ShowUI<engine::Transform>("con_HeroInfoTupo");
    const bool more = roster.IsHaveMoreHero(hero.id);
    for (const char* b : {"btn_HeroInfoNext", "btn_HeroInfoPre"}) more ? ShowUI<engine::Button>(b) : HideUI<engine::Button>(b);

    switch (hero.risingStarMode) {
    case RisingStarMode::CanRisingStar:
        ShowUI<engine::Transform>("con_HeroFragment");
        EnableUIImage("btn_img_HeroRisingStar");
        SetText("txt_HeroRisingStar", "升星");
        break;
    case RisingStarMode::NoResource:
        ShowUI<engine::Transform>("con_HeroFragment");
        DisableUIImage("btn_img_HeroRisingStar");
        SetText("txt_HeroRisingStar", "升星");
        break;
    case RisingStarMode::FullStar:
        HideUI<engine::Transform>("con_HeroFragment");
        DisableUIImage("btn_img_HeroRisingStar");
        SetText("txt_HeroRisingStar", "已满星");
        break;
    }
    SetText("txt_HeroInfoFragment",
            std::to_string(hero.currentFragmentNum) + "/" + std::to_string(hero.risingStarRequireFragmentNum));
    // 5 fragments of 20 put the slider at 0.25, and a requirement of 0 fills it.
    SetSliderValue("sli_HeroFragment", VorlakHeroSlot::FragmentRatio(hero.currentFragmentNum, hero.risingStarRequireFragmentNum));

    // Cleared before the switch so that only a running breakthrough wait turns it on. Otherwise
    // Update would keep counting after paging to a hero that is not waiting.
    waitingBreakThrough_ = false;
    switch (hero.heroLevelUpMode) {
    case HeroLevelUpMode::FullOfGrades:
        ShowUI<engine::Transform>("con_HeroInfoUpgrade");
        HideUI<engine::Text>("txt_HeroInfoUpgradeCostNum");
        DisableUIImage("btn_img_HeroInfoUpgrade");
        SetText("txt_Upgrade", "已满级");
        HideUI<engine::Transform>("con_HeroInfoTupo");
        break;
    case HeroLevelUpMode::Update:
        ShowUI<engine::Text>("txt_HeroInfoUpgradeCostNum");
        EnableUIImage("btn_img_HeroInfoUpgrade");
        SetText("txt_Upgrade", "升级");
        HideUI<engine::Transform>("con_HeroInfoTupo");
        break;
    // A pending breakthrough takes the place of the level-up group. The time container is added
    // only while the roster still reports time left.
    case HeroLevelUpMode::NoBreakThrough: {
        HideUI<engine::Transform>("con_HeroInfoUpgrade");
        ShowUI<engine::Transform>("con_HeroInfoTupo");
        const bool waiting = roster.GetBreakThrouchTimeSurplusTime(hero.id) > 0;
        waiting ? ShowUI<engine::Transform>("con_BreakThroughTimeContainer")
                : HideUI<engine::Transform>("con_BreakThroughTimeContainer");
        waitingBreakThrough_ = waiting;
        // Draws the time at once instead of leaving the last hero's values up for one interval. It
        // reads heroID, not the hero passed in, so SetHeroData must have assigned that first.
        if (waiting) ShowBreakThroughTime();
        break;
    }
    default:  // NoResource and the older values
        ShowUI<engine::Text>("txt_HeroInfoUpgradeCostNum");
        DisableUIImage("btn_img_HeroInfoUpgrade");
        SetText("txt_Upgrade", "升级");
        HideUI<engine::Transform>("con_HeroInfoTupo");
        break;
    }
    SetText("txt_HeroInfoUpgradeCostNum", std::to_string(hero.levelUpRequireGold));
}

// The bar shows the share still to wait and runs down: 30 left of 120 gives 0.25. A required time
// of 0 gives an empty bar instead of a division by zero, and time already past is shown as 0
// rather than as a negative number.
void VorlakHeroInfoWindow::ShowBreakThroughTime() {
    auto& roster = PlayerHeroDataCtl::Instance();
    const double remaining = std::max(0.0, roster.GetBreakThrouchTimeSurplusTime(heroID));
    const double required = roster.GetBreakThrouchTimeRequireTime(heroID);
    SetSliderValue("sli_BreakThroughTime", required > 0 ? static_cast<float>(std::clamp(remaining / required, 0.0, 1.0)) : 0.f);
    SetText("txt_BreakThroughTime",
            net::quillfen::TimeFormateTools::Instance().FormateTime(static_cast<float>(remaining), net::quillfen::TimeUnit::Second, 2));
}

void VorlakHeroInfoWindow::Update() {
    if (!waitingBreakThrough_) return;
    // Unscaled time is used, so slowing or pausing the game's time scale does not hold up the
    // redraws.
    updateTime += engine::World::Current().time().unscaledDeltaTime;
    if (updateTime < updateCD) return;
    // The overshoot is dropped: with updateCD at 1, reaching 1.3 starts again from 0. No error
    // builds up in the countdown, because the remaining time is read from the roster and not
    // summed here.
    updateTime = 0;
    // Once the wait is over the button turns into a free breakthrough.
    if (PlayerHeroDataCtl::Instance().GetBreakThrouchTimeSurplusTime(heroID) <= 0) Refresh();
    else ShowBreakThroughTime();
}

// The actions, paging and closing call this first, so the skill text of one hero does not stay
// open over the next.
void VorlakHeroInfoWindow::CloseSkillPanel() {
    if (auto* t = GetSavedComponent<engine::Transform>("con_skill2textWindow")) UIShell::Close(t->gameObject());
}

// The redraw comes first so that the effect plays over the new numbers. The event goes last;
// VorlakHeroWindow listens to it to redraw the hero's slot and sort the list again.
void VorlakHeroInfoWindow::AfterUpgrade(Moment::Kind moment) {
    Refresh();
    Moment::Play(Portrait(), moment);
    if (auto* fx = GetSavedComponent<engine::Transform>("con_HeroInfoHeroEffectContainer")) {
        // Back to normal size first, since a second upgrade may arrive while the last pulse is
        // still running. The pulse grows to 1.15 in 0.12 and returns to 1 in 0.18, 0.3 in all.
        fx->setLocalScale({1, 1, 1});
        auto seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::Scale(*fx, 1.15f, 0.12f)).Append(engine::Tweens::Scale(*fx, 1.f, 0.18f));
        // Ties the pulse to this window's lifetime, so it does not go on scaling a container that
        // is gone.
        seq.SetLink(engine::Ref<engine::Object>(this));
    }
    EventCenter::Instance().EventTrigger(EventKey::UpgradeHero, heroID);
}

engine::GameObject* VorlakHeroInfoWindow::Portrait() {
    auto* img = GetSavedComponent<engine::Image>("img_HeroInfoPortrait");
    return img ? &img->gameObject() : nullptr;
}

void VorlakHeroInfoWindow::OnRisingStar() {
    CloseSkillPanel();
    if (!heroData) return;
    const auto mode = PlayerHeroDataCtl::Instance().GetHeroDataItem(heroID)->risingStarMode;
    if (mode == RisingStarMode::NoResource) {
        if (auto* w = NoResourceWindow()) w->ShowNoResourceWindow(VorlakNoResourceWindowType::RisingStar);
        return;
    }
    if (mode != RisingStarMode::CanRisingStar) return;
    // The roster has the last word on payment: if it returns false, nothing is redrawn, no effect
    // plays and no event is sent.
    if (PlayerHeroDataCtl::Instance().PayAndRiseStar(heroID)) AfterUpgrade(Moment::Kind::StarUp);
}

void VorlakHeroInfoWindow::OnLevelUp() {
    CloseSkillPanel();
    if (!heroData) return;
    // Read again rather than taken from heroData, which dates from the last redraw; the player's
    // resources may have changed since then.
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(heroID);
    if (!view) return;
    if (view->heroLevelUpMode == HeroLevelUpMode::NoResource) {
        if (auto* w = NoResourceWindow()) w->ShowNoResourceWindow(VorlakNoResourceWindowType::LevelUP);
        return;
    }
    // At the level cap or before a breakthrough the button is shown but does nothing.
    if (view->heroLevelUpMode != HeroLevelUpMode::Update) return;
    if (PlayerHeroDataCtl::Instance().PayAndLevelUp(heroID)) AfterUpgrade(Moment::Kind::LevelUp);
}

void VorlakHeroInfoWindow::OnBreakThrough() {
    CloseSkillPanel();
    if (!heroData) return;
    auto& roster = PlayerHeroDataCtl::Instance();
    const auto view = roster.GetHeroDataItem(heroID);
    if (!view || view->heroLevelUpMode != HeroLevelUpMode::NoBreakThrough) return;
    if (roster.GetBreakThrouchTimeSurplusTime(heroID) < 0) {
        if (roster.BreakThroughByWaiting(heroID)) AfterUpgrade(Moment::Kind::LevelUp);
        return;
    }
    // The id is captured because another hero may be on show by the time the ad ends. The
    // breakthrough belongs to the hero the ad was started for.
    const int id = heroID;
    UITools::ShowRewardAd(*this, [this, id] {
        auto& r = PlayerHeroDataCtl::Instance();
        const auto v = r.GetHeroDataItem(id);
        // The state is checked again after the ad, so a hero that has got past this breakthrough
        // in the meantime is not put through another.
        if (!v || v->heroLevelUpMode != HeroLevelUpMode::NoBreakThrough) return;
        engine::Log::Info("广告突破");
        r.BreakThrouch(id);
        // AfterUpgrade works on heroID, so with another hero on show it would redraw and announce
        // the wrong one.
        if (heroID == id) AfterUpgrade(Moment::Kind::LevelUp);
    });
}

void VorlakHeroInfoWindow::ShowNext() {
    CloseSkillPanel();
    SetHeroData(PlayerHeroDataCtl::Instance().GetNextHeroID(heroID), true);
}

void VorlakHeroInfoWindow::ShowPre() {
    CloseSkillPanel();
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    SetHeroData(PlayerHeroDataCtl::Instance().GetPreHeroID(heroID), true);
}

void VorlakHeroInfoWindow::Close() {
    CloseSkillPanel();
    // Stops the periodic redraws; SetHeroData turns them on again if the next hero shown is still
    // waiting.
    waitingBreakThrough_ = false;
    if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowHeroUI();
}
