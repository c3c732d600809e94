/*
 * Shows one hero in full and carries out what the player does with it: acquire, level up, raise a
 * star, join or leave the line-up, or browse to a neighbour. SetHeroData is the centre: it reads
 * the hero's current data from the roster and redraws the texts, prices and buttons, and the
 * actions call it again once they have changed something. UpgradeFor decides what the upgrade
 * button means, both when it is drawn and when it is tapped, so the two agree. heroID holds the
 * hero on show, and shownPath_ remembers the figure this window put in the shared showcase.
 */
#include "ui/island/HeroInfoWindow.h"

#include <cmath>
#include <cstdio>

#include "combat/EffecrFactory.h"
#include "config/army/ArmyDatas.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/hero/HeroStarTools.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"
#include "ui/common/HeroShowContainer.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/ButtonModeChange.h"
#include "ui/common/HeroLevelUpEffect.h"
#include "ui/common/HeroWindowResourceLoader.h"
#include "ui/common/SpriteTools.h"
#include "ui/common/HeroStars.h"
#include "ui/island/MainUI.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(HeroInfoWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<HeroInfoWindow> HeroInfoWindow::Instance;

void HeroInfoWindow::Awake() {
    UIBase::Awake();
    // Published before the window switches itself off at the end of Awake, so other code can reach
    // the hidden window and open it.
    Instance = engine::Ref<HeroInfoWindow>(this);
    AddClickListener("btn_HeroInfocClose", [this] { HidePanel(); });
    AddClickListener("btn_img_HeroInfoAcquire", [this] { AcquireHero(); });
    AddClickListener("btn_img_HeroInfoUpgrade", [this] { UpgradeHero(); });
    AddClickListener("btn_img_HeroInfoSel", [this] { SelHero(); });
    AddClickListener("btn_HeroInfoPre", [this] { Browse(-1); });
    AddClickListener("btn_HeroInfoNext", [this] { Browse(1); });
    AddClickListener("btn_HeroInfoAddFragment", [this] { ShowUpgradeTips(); });
    AddClickListener("btn_GetByClassicBox", [this] { GoToShop(); });
    AddClickListener("btn_GetByFreeBox", [this] { GoToShop(); });
    AddClickListener("btn_HeroGetWayClose", [this] {
        AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
        ShowGetWay(false);
    });
    // Ties this window's image to the shared showcase once; later a change of hero just changes
    // the figure standing in it. A layout without the view, or no showcase, is tolerated.
    if (engine::GameObject* view = UITools::FindDescendant(gameObject(), "HeroShowView"))
        if (auto* raw = view->GetComponent<engine::RawImage>())
            if (HeroShowContainer* show = HeroShowContainer::Get()) show->ShowIn(*raw);
    ShowGetWay(false);
    gameObject().SetActive(false);
}

void HeroInfoWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    // Fragments come from the bag and level-ups cost gold, so a change in either can alter the
    // counts, the bar and whether a button is grey.
    bus.AddListener(EventKey::PackageItemChange, engine::Action::Bind(this, "reflash", [this] { ReflashHeroData(); }));
    bus.AddListener(EventKey::GoldOrDiamondChange, engine::Action::Bind(this, "reflash", [this] { ReflashHeroData(); }));
}

// Covers the window being switched off by a route other than HidePanel. After HidePanel this
// second call does nothing, since shownPath_ is already empty.
void HeroInfoWindow::OnDisable() { HideFigure(); }

void HeroInfoWindow::HideFigure() {
    // The showcase is shared: a puzzle window may have put its own hero up since.
    HeroShowContainer* show = HeroShowContainer::Instance.get();
    // The figure is removed just when the showcase still holds the one this window put there. If
    // another window has replaced it, the paths differ and its hero stays up.
    if (show && !shownPath_.empty() && show->CurrentPath() == shownPath_) show->HideHero();
    shownPath_.clear();
}

// The ways-to-get panel is closed because it may be left from an earlier visit, and the true asks
// for the figure to be put up as well as the data.
void HeroInfoWindow::Open(int id) {
    UIShell::Open(gameObject());
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    ShowGetWay(false);
    SetHeroData(id, true);
}

void HeroInfoWindow::HidePanel() {
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    ShowGetWay(false);
    HideFigure();
    UIShell::Close(gameObject());
}

void HeroInfoWindow::ShowGetWay(bool shown) {
    // By its registered name: once shown, the shell lifts it out from under this window.
    UITools::SetShown(*this, "con_HeroGetWay", shown);
}

void HeroInfoWindow::ShowUpgradeTips() {
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    ShowGetWay(true);
}

void HeroInfoWindow::GoToShop() {
    // Closed before the page changes, so the hero window and its figure don't stay over the shop.
    HidePanel();
    // A shop still locked leads to the stage map, as its tab does.
    if (MainUI* m = MainUI::Instance.get()) m->ChangeToggleValue("tog_ChangeToPage1", true);
}

void HeroInfoWindow::ShowFigure(int id) {
    HeroShowContainer* show = HeroShowContainer::Get();
    // Both a missing showcase and a hero it cannot show count as not standing. shownPath_ is then
    // emptied, so HideFigure will not remove a figure that isn't ours.
    const bool standing = show && show->ShowHero(id);
    shownPath_ = standing ? show->CurrentPath() : std::string{};
    // Without a figure the flat portrait stands in for it.
    UITools::SetShown(*this, "img_HeroInfoIcon", !standing);
}

void HeroInfoWindow::ShowUnlockOrUpgradeEffect(bool isUpgrade) {
    PlayEffect(isUpgrade ? HeroLevelUpEffect::Kind::LevelUp : HeroLevelUpEffect::Kind::Unlock);
}

void HeroInfoWindow::PlayEffect(HeroLevelUpEffect::Kind kind) {
    auto* holder = GetSavedComponent<engine::Transform>("con_HeroInfoHeroEffectContainer");
    // The factory is told just whether this is an unlock, so levelling and star raising ask for
    // the same effect. Play then receives the exact kind and tells those two apart.
    engine::GameObject* fx = EffecrFactory::Instance().CreateHeroLevelUpEffect(kind != HeroLevelUpEffect::Kind::Unlock, holder);
    if (auto* effect = fx ? fx->GetComponent<HeroLevelUpEffect>() : nullptr) effect->Play(kind);
}

// Picks the one thing the upgrade button offers. The order matters: a star that can be raised now
// goes ahead of a level-up, even below the level cap. An unknown or unowned hero gets None.
HeroInfoWindow::Upgrade HeroInfoWindow::UpgradeFor(int id) {
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view || !view->isHaveHero) return Upgrade::None;
    if (view->risingStarMode == RisingStarMode::CanRisingStar) return Upgrade::RiseStar;
    // At the star's level cap only a new star goes on, when there is one.
    if (view->heroLevelUpMode == HeroLevelUpMode::FullOfGrades)
        return view->risingStarMode == RisingStarMode::FullStar ? Upgrade::Max : Upgrade::RiseStar;
    // Reached whether or not the level-up can be paid for at the moment; CanAfford answers that
    // separately.
    return Upgrade::LevelUp;
}

// Tells whether the main button would go through now. It decides the grey look of both buttons,
// and AcquireHero asks it again on a tap.
bool HeroInfoWindow::CanAfford(int id) {
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view) return false;
    // An unowned hero is priced in its own fragments: with Unlock 10, 9 fragments are refused and
    // 10 are enough. A price of 0 or less counts as free.
    if (!view->isHaveHero) return view->Unlock <= 0 || KnapsackCtl::Instance().GetItemNum(view->itemId) >= view->Unlock;
    switch (UpgradeFor(id)) {
        case Upgrade::RiseStar: return view->risingStarMode == RisingStarMode::CanRisingStar;
        case Upgrade::LevelUp: return view->heroLevelUpMode == HeroLevelUpMode::Update;
        // None and Max end here, as there is nothing to pay for.
        default: return false;
    }
}

// Turns the raw stats into display text. Values that are not finite are replaced by zero first,
// because converting NaN or infinity to an integer is undefined.
HeroInfoWindow::Numbers HeroInfoWindow::NumbersOf(const PlayerHeroTransData& v) {
    // Drops the fraction, so 120.9 reads "120".
    auto whole = [](float f) { return std::isfinite(f) ? std::to_string(static_cast<int64_t>(f)) : std::string("0"); };
    // Chances and multipliers are fractions in the table; a player reads them as percentages.
    auto percent = [](float f) {
        // Rounded, because a float often sits just under the intended value: 0.29f times 100 is
        // about 28.999999, which truncation would show as 28%. A multiplier of 1.5 reads "150%".
        return std::isfinite(f) ? std::to_string(static_cast<int64_t>(std::lround(f * 100.0))) + "%" : std::string("0%");
    };
    Numbers n;
    n.hp = whole(v.HP);
    n.def = whole(v.DefenseValue);
    n.atk = whole(v.AttackValue);
    char asp[32];
    std::snprintf(asp, sizeof asp, "%.1f", std::isfinite(v.AttackSpeed) ? v.AttackSpeed : 0.0f);
    n.asp = asp;
    n.cri = percent(v.CriticalChance);
    n.crd = percent(v.CriticalStrikeDamage);
    n.atd = whole(v.AttackDistance);
    n.atr = whole(v.AttackRange);
    return n;
}

// Redraws the whole window for one hero. isReShow also puts the figure up, which opening and
// browsing ask for. An unknown id returns before heroID changes, so the window stays on the hero
// it had.
void HeroInfoWindow::SetHeroData(int id, bool isReShow) {
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view) return;
    heroID = id;
    if (isReShow) ShowFigure(id);
    auto& sprites = SpriteTools::Instance();
    auto& looks = HeroWindowResourceLoader::Instance();
    SetText("txt_HeroInfoName", view->HeroName);
    UITools::SetPicture(*this, "img_HeroInfoIcon", sprites.GetSpriteByGameItemID(view->icon));
    UITools::SetPicture(*this, "img_HeroInfoFrame", looks.GetHeroQualityBorderSprite(view->HeroQuality));
    const auto badge = looks.GetHeroQualityIconSprite(view->HeroQuality);
    // Hidden when the quality has no badge picture, so that no empty image is left showing.
    UITools::SetShown(*this, "img_HeroInfoQuality", badge != nullptr);
    UITools::SetPicture(*this, "img_HeroInfoQuality", badge);
    HeroStars::Fill(GetSavedComponent<engine::Transform>("con_RankIcon"), view->heroStar, 56);
    SetText("txt_HeroPower", std::to_string(view->fightingCapacity));
    const Numbers n = NumbersOf(*view);
    SetText("txt_HeroInfoHp", n.hp);
    SetText("txt_HeroInfoDef", n.def);
    SetText("txt_HeroInfoAtk", n.atk);
    SetText("txt_HeroInfoAsp", n.asp);
    SetText("txt_HeroInfoCri", n.cri);
    SetText("txt_HeroInfoCrd", n.crd);
    SetText("txt_HeroInfoAtd", n.atd);
    SetText("txt_HeroInfoAtr", n.atr);
    SetText("txt_HeroInfoLevel", "Lv." + std::to_string(view->currentLevel));
    SetText("txt_ArmyNum", "×" + std::to_string(view->armyNum));
    if (const ArmyData* army = ArmyDatas::Instance().GetSoldier(view->army))
        UITools::SetPicture(*this, "img_HeroArmyIcon", sprites.GetSpriteByGameItemID(army->iconID));
    const auto& skills = HeroSkillDataTools::Instance();
    if (const HeroSkillData* s1 = skills.GetHeroSkillData(view->skill1)) {
        UITools::SetPicture(*this, "img_HeroInfoSkill1Icon", sprites.GetSpriteByGameItemID(s1->icon));
        SetText("txt_HeroInfoSkill1Description", s1->desc);
    }
    if (const HeroSkillData* s2 = skills.GetHeroSkillData(view->skill2)) {
        UITools::SetPicture(*this, "img_HeroInfoSkill2Icon", sprites.GetSpriteByGameItemID(s2->icon));
        SetText("txt_HeroInfoSkill2Description", s2->desc);
    }
    const bool owned = view->isHaveHero;
    // An unowned hero shows both skills locked. Once owned, the first opens above level 0 and the
    // second at level 40, so a level 39 hero still has the second lock.
    UITools::SetShown(*this, "con_HeroInfoSkill1Lock", !(owned && view->currentLevel > 0));
    UITools::SetShown(*this, "con_HeroInfoSkill2Lock", !(owned && view->currentLevel >= 40));

    const int64_t frags = KnapsackCtl::Instance().GetItemNum(view->itemId);
    UITools::SetPicture(*this, "img_HeroFragmentIcon", sprites.GetSpriteByGameItemID(view->itemId));
    // Ownership is part of the test because an unowned hero's bar measures progress towards
    // unlocking it, whatever its star state says.
    const bool fullStar = owned && view->risingStarMode == RisingStarMode::FullStar;
    // The same fragments serve two goals: unlocking the hero first, raising its next star
    // afterwards.
    const int need = owned ? view->risingStarRequireFragmentNum : view->Unlock;
    // With 12 fragments of 30 this reads "12/30" and the bar below stands at 0.4; 45 of 30 reads
    // "45/30" with the bar held at 1. With every star there is no goal, so the bare count is
    // shown.
    SetText("txt_HeroInfoFragment", fullStar ? std::to_string(frags) : std::to_string(frags) + "/" + std::to_string(need));
    // A table without a price, or a hero with every star, shows a full bar.
    SetSliderValue("sli_HeroInfoFragment",
                   fullStar || need <= 0 ? 1.0f : std::clamp(static_cast<float>(frags) / static_cast<float>(need), 0.0f, 1.0f));

    const int ownedCount = static_cast<int>(PlayerHeroDataCtl::Instance().GetAllHaveHeroData().size());
    // Browsing needs another hero to go to, so the arrows go for a sole hero. They are also hidden
    // while looking at one the player doesn't own.
    UITools::SetShown(*this, "btn_HeroInfoPre", owned && ownedCount > 1);
    UITools::SetShown(*this, "btn_HeroInfoNext", owned && ownedCount > 1);
    // Greying goes through the button's ButtonModeChange and leaves interactable alone. A button
    // missing from the layout, or one without that component, is passed over.
    auto grey = [this](const char* button, bool greyed) {
        if (engine::Button* b = GetSavedComponent<engine::Button>(button))
            if (auto* mode = b->gameObject().GetComponent<ButtonModeChange>()) {
                if (greyed) mode->DisanleButton();
                else mode->EnableButton();
            }
    };
    // An unowned hero can just be acquired. Every panel of the owned state is hidden here, because
    // the window is reused and may have shown an owned hero before.
    if (!owned) {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", false);
        UITools::SetShown(*this, "btn_img_HeroInfoSel", false);
        ShowStarPanel(*view, false);
        UITools::SetShown(*this, "con_HeroInfoAcquire", true);
        UITools::SetShown(*this, "txt_MaxLevel", false);
        SetText("txt_HeroInfoAcquireCostNum", std::to_string(view->Unlock));
        UITools::SetPicture(*this, "img_HeroInfoAcquireCostType", sprites.GetSpriteByGameItemID(view->itemId));
        grey("btn_img_HeroInfoAcquire", !CanAfford(id));
        return;
    }
    UITools::SetShown(*this, "con_HeroInfoAcquire", false);
    UITools::SetShown(*this, "btn_img_HeroInfoSel", true);
    const Upgrade up = UpgradeFor(id);
    ShowStarPanel(*view, up == Upgrade::RiseStar);
    // Each branch sets both the upgrade panel and the max text, so neither lingers from the hero
    // shown before.
    if (up == Upgrade::Max) {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", false);
        UITools::SetShown(*this, "txt_MaxLevel", true);
    } else {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", true);
        UITools::SetShown(*this, "txt_MaxLevel", false);
        const bool star = up == Upgrade::RiseStar;
        SetText("txt_Upgrade", star ? "升星" : "升级");
        // The number and the icon below switch together: a star costs this hero's fragments, a
        // level costs gold.
        SetText("txt_HeroInfoUpgradeCostNum", std::to_string(star ? view->risingStarRequireFragmentNum : view->levelUpRequireGold));
        UITools::SetPicture(*this, "img_HeroInfoUpgradeCostType", star ? sprites.GetSpriteByGameItemID(view->itemId) : sprites.GetGoldIconSprite());
        grey("btn_img_HeroInfoUpgrade", !CanAfford(id));
    }
    const bool onLineUp = view->isOnBattle;
    SetText("txt_Select", onLineUp ? "下阵" : "上阵");
    // The last fighter cannot be taken off, so removal needs at least 2 on the line-up. Adding
    // needs a free place: with a limit of 5, the button works at 4 and is off at 5.
    const int lineUp = static_cast<int>(PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().size());
    if (engine::Button* sel = GetSavedComponent<engine::Button>("btn_img_HeroInfoSel"))
        sel->interactable = onLineUp ? lineUp >= 2 : lineUp < PlayerHeroDataCtl::LineUpLimit();
}

// Compares the current star with the next one: level cap, army size and stars. When it is hidden
// the rest is skipped and filled in on the next showing.
void HeroInfoWindow::ShowStarPanel(const PlayerHeroTransData& v, bool shown) {
    UITools::SetShown(*this, "con_RisingStar", shown);
    if (!shown) return;
    auto& sprites = SpriteTools::Instance();
    if (const ArmyData* army = ArmyDatas::Instance().GetSoldier(v.army)) {
        UITools::SetPicture(*this, "img_CurrentStarArmyIcon", sprites.GetSpriteByGameItemID(army->iconID));
        UITools::SetPicture(*this, "img_NextStarArmyIcon", sprites.GetSpriteByGameItemID(army->iconID));
    }
    const auto& costs = HeroLevelCostTools::Instance();
    // A star the level table does not know has no cap to show.
    auto cap = [&costs](int star) {
        const int level = costs.GetStarMaxLevel(star);
        return level > 0 ? std::to_string(level) : std::string("-");
    };
    SetText("txt_CurrentStarMaxLevel", cap(v.heroStar));
    SetText("txt_CurrentStarArmyNum", std::to_string(v.armyNum));
    const bool atMax = v.risingStarMode == RisingStarMode::FullStar;
    // At full stars there is no next row to look up, so the next side repeats the current values.
    // A star missing from the table also falls back to the current army size below.
    const HeroStarItem* next = atMax ? nullptr : HeroStarTools::Instance().GetHeroStarItemByStar(v.heroStar + 1);
    SetText("txt_NextStarMaxLevel", atMax ? cap(v.heroStar) : cap(v.heroStar + 1));
    SetText("txt_NextStarArmyNum", std::to_string(next ? next->ArmyValue : v.armyNum));
    HeroStars::LoadStar(GetSavedComponent<engine::Transform>("con_PreStarNum"), v.heroStar, 26);
    HeroStars::LoadStar(GetSavedComponent<engine::Transform>("con_NextStarNum"), atMax ? v.heroStar : v.heroStar + 1, 26);
}

void HeroInfoWindow::AcquireHero() {
    auto& roster = PlayerHeroDataCtl::Instance();
    if (!CanAfford(heroID)) {
        // Greyed, but a tap still says how: the ways to more fragments.
        ShowUpgradeTips();
        return;
    }
    // The roster has the last word on the payment. If it refuses, no event is sent and no effect
    // plays.
    if (!roster.PayAndAcquireHero(heroID)) return;
    // A first hero goes on the line-up at once, so the next stage has someone to fight.
    if (roster.GetBattleHeroDataItems().empty()) roster.SetBattleHeroDataItem(heroID);
    // Redrawn after the line-up change, so the select button already reads as on the line-up for a
    // first hero.
    SetHeroData(heroID);
    EventCenter::Instance().EventTrigger(EventKey::AcquireHero, heroID);
    ShowUnlockOrUpgradeEffect(false);
}

void HeroInfoWindow::UpgradeHero() {
    auto& roster = PlayerHeroDataCtl::Instance();
    // Taken before paying, since the payment changes the very state this is worked out from. The
    // value still names the action the player tapped.
    const Upgrade up = UpgradeFor(heroID);
    if (up == Upgrade::RiseStar) {
        // A star that can't be paid for needs more fragments, so the player is shown where to get
        // them. The level branch answers with a tip instead, as it lacks gold or must wait.
        if (!roster.PayAndRiseStar(heroID)) {
            ShowUpgradeTips();
            return;
        }
        EventCenter::Instance().EventTrigger(EventKey::RisingStarHero, heroID);
        SetHeroData(heroID);
        PlayEffect(HeroLevelUpEffect::Kind::StarUp);
        return;
    } else if (up == Upgrade::LevelUp) {
        if (!roster.PayAndLevelUp(heroID)) {
            // Read after the refusal to find its reason. A hero in the NoBreakThrough state gets
            // the text asking to wait, and other refusals are reported as too little gold.
            const auto view = roster.GetHeroDataItem(heroID);
            WindowBase* w = WindowBase::Instance.get();
            if (w && view && view->heroLevelUpMode == HeroLevelUpMode::NoBreakThrough) w->ShowTips(std::string("突破中，请稍候"));
            else if (w) w->ShowTips(WindowBase::IconTipsType::NoGold);
            return;
        }
        EventCenter::Instance().EventTrigger(EventKey::UpgradeHero, heroID);
    } else {
        // None and Max leave without a redraw or an effect, so a tap that does nothing doesn't
        // look like a success.
        return;
    }
    SetHeroData(heroID);
    ShowUnlockOrUpgradeEffect(true);
}

void HeroInfoWindow::SelHero() {
    auto& roster = PlayerHeroDataCtl::Instance();
    const auto view = roster.GetHeroDataItem(heroID);
    if (!view || !view->isHaveHero) return;
    if (view->isOnBattle) {
        // The same rule the select button follows, checked again here so that the line-up isn't
        // emptied even if this is called while the button is out of date.
        if (roster.GetBattleHeroDataItems().size() < 2) return;
        roster.UnSelHero(heroID);
    } else {
        roster.SetBattleHeroDataItem(heroID);
    }
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    // The line-up has changed by now, so this flips the button's label and works out afresh
    // whether it can be pressed.
    SetHeroData(heroID);
    EventCenter::Instance().EventTrigger(EventKey::SelHero);
}

void HeroInfoWindow::Browse(int step) {
    auto& roster = PlayerHeroDataCtl::Instance();
    // A negative step asks the roster for the previous hero, and anything else for the next.
    const int next = step < 0 ? roster.GetPreHeroID(heroID) : roster.GetNextHeroID(heroID);
    // An id of 0 or less means there is no neighbour, and the window stays as it is, without a
    // click sound.
    if (next <= 0) return;
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    // The panel was opened for the hero being left, so it closes before the next one appears.
    ShowGetWay(false);
    SetHeroData(next, true);
}
