#include "ui/island/HeroInfoWindow.h"
#include "ui/common/Moment.h"

#include "config/army/ArmyDatas.h"
#include "config/hero/HeroSkillDataTools.h"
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
#include "ui/common/HeroStars.h"
#include "ui/island/MainUI.h"
#include "ui/common/SpriteTools.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(HeroInfoWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<HeroInfoWindow> HeroInfoWindow::Instance;

void HeroInfoWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<HeroInfoWindow>(this);
    AddClickListener("btn_HeroInfocClose", [this] { HidePanel(); });
    AddClickListener("btn_img_HeroInfoAcquire", [this] { AcquireHero(); });
    AddClickListener("btn_img_HeroInfoUpgrade", [this] { UpgradeHero(); });
    AddClickListener("btn_img_HeroInfoSel", [this] { SelHero(); });
    AddClickListener("btn_HeroInfoPre", [this] { Browse(-1); });
    AddClickListener("btn_HeroInfoNext", [this] { Browse(1); });
    AddClickListener("btn_GetByClassicBox", [this] {
        HidePanel();
        if (MainUI* m = MainUI::Instance.get()) m->ChangeToggleValue("tog_ChangeToPage1", true);
    });
    if (engine::GameObject* view = UITools::FindDescendant(gameObject(), "HeroShowView"))
        if (auto* raw = view->GetComponent<engine::RawImage>())
            if (HeroShowContainer* show = HeroShowContainer::Get()) show->ShowIn(*raw);
    gameObject().SetActive(false);
}

void HeroInfoWindow::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::PackageItemChange, engine::Action::Bind(this, "reflash", [this] { Reflash(); }));
    EventCenter::Instance().AddListener(EventKey::GoldOrDiamondChange, engine::Action::Bind(this, "reflash", [this] { Reflash(); }));
}

void HeroInfoWindow::OnDisable() { HideFigure(); }

void HeroInfoWindow::HideFigure() {
    // The showcase is shared: a puzzle window may have put its own hero up since.
    HeroShowContainer* show = HeroShowContainer::Instance.get();
    if (show && !shownPath_.empty() && show->CurrentPath() == shownPath_) show->HideHero();
    shownPath_.clear();
}

void HeroInfoWindow::Open(int id) {
    UIShell::Open(gameObject());
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    SetHeroData(id, true);
}

void HeroInfoWindow::HidePanel() {
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    HideFigure();
    UIShell::Close(gameObject());
}

void HeroInfoWindow::ShowFigure(int id) {
    HeroShowContainer* show = HeroShowContainer::Get();
    const bool standing = show && show->ShowHero(id);
    shownPath_ = standing ? show->CurrentPath() : std::string{};
    // Without a figure the flat portrait stands in for it.
    UITools::SetShown(*this, "img_HeroInfoIcon", !standing);
}

HeroInfoWindow::Upgrade HeroInfoWindow::UpgradeFor(int id) {
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view || !view->isHaveHero) return Upgrade::None;
    if (view->risingStarMode == RisingStarMode::CanRisingStar) return Upgrade::RiseStar;
    if (view->heroLevelUpMode == HeroLevelUpMode::FullOfGrades && view->risingStarMode == RisingStarMode::FullStar) return Upgrade::Max;
    return Upgrade::LevelUp;
}

void HeroInfoWindow::SetHeroData(int id, bool isReShow) {
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view) return;
    heroID = id;
    if (isReShow) ShowFigure(id);
    auto& sprites = SpriteTools::Instance();
    SetText("txt_HeroInfoName", view->HeroName);
    UITools::SetPicture(*this, "img_HeroInfoIcon", sprites.GetSpriteByGameItemID(view->icon));
    UITools::SetPicture(*this, "img_HeroInfoFrame", sprites.GetHeroFrame(static_cast<int>(view->HeroQuality)));
    HeroStars::Fill(GetSavedComponent<engine::Transform>("con_RankIcon"), view->heroStar, 56);
    SetText("txt_HeroPower", std::to_string(view->fightingCapacity));
    SetText("txt_HeroInfoHp", std::to_string(static_cast<int64_t>(view->HP)));
    SetText("txt_HeroInfoDef", std::to_string(static_cast<int64_t>(view->DefenseValue)));
    SetText("txt_HeroInfoAtk", std::to_string(static_cast<int64_t>(view->AttackValue)));
    char asp[32];
    std::snprintf(asp, sizeof asp, "%.1f", view->AttackSpeed);
    SetText("txt_HeroInfoAsp", asp);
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
    if (owned && view->currentLevel > 0) UITools::SetShown(*this, "con_HeroInfoSkill1Lock", false);
    else UITools::SetShown(*this, "con_HeroInfoSkill1Lock", true);
    if (owned && view->currentLevel >= 40) UITools::SetShown(*this, "con_HeroInfoSkill2Lock", false);
    else UITools::SetShown(*this, "con_HeroInfoSkill2Lock", true);

    const int64_t frags = KnapsackCtl::Instance().GetItemNum(view->itemId);
    UITools::SetPicture(*this, "img_HeroFragmentIcon", sprites.GetSpriteByGameItemID(view->itemId));
    const int need = owned ? view->risingStarRequireFragmentNum : view->Unlock;
    SetText("txt_HeroInfoFragment", std::to_string(frags) + "/" + std::to_string(need));
    SetSliderValue("sli_HeroInfoFragment", need > 0 ? static_cast<float>(frags) / static_cast<float>(need) : 1.0f);

    const int ownedCount = static_cast<int>(PlayerHeroDataCtl::Instance().GetAllHaveHeroData().size());
    if (owned && ownedCount > 1) {
        UITools::SetShown(*this, "btn_HeroInfoPre", true);
        UITools::SetShown(*this, "btn_HeroInfoNext", true);
    } else {
        UITools::SetShown(*this, "btn_HeroInfoPre", false);
        UITools::SetShown(*this, "btn_HeroInfoNext", false);
    }
    if (!owned) {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", false);
        UITools::SetShown(*this, "btn_img_HeroInfoSel", false);
        UITools::SetShown(*this, "con_HeroInfoAcquire", true);
        UITools::SetShown(*this, "txt_MaxLevel", false);
        SetText("txt_HeroInfoAcquireCostNum", std::to_string(view->Unlock));
        UITools::SetPicture(*this, "img_HeroInfoAcquireCostType", sprites.GetSpriteByGameItemID(view->itemId));
        if (engine::Button* b = GetSavedComponent<engine::Button>("btn_img_HeroInfoAcquire")) b->interactable = frags >= view->Unlock;
        return;
    }
    UITools::SetShown(*this, "con_HeroInfoAcquire", false);
    UITools::SetShown(*this, "btn_img_HeroInfoSel", true);
    const Upgrade up = UpgradeFor(id);
    engine::Button* upBtn = GetSavedComponent<engine::Button>("btn_img_HeroInfoUpgrade");
    if (up == Upgrade::Max) {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", false);
        UITools::SetShown(*this, "txt_MaxLevel", true);
    } else {
        UITools::SetShown(*this, "con_HeroInfoUpgrade", true);
        UITools::SetShown(*this, "txt_MaxLevel", false);
        const bool star = up == Upgrade::RiseStar;
        SetText("txt_Upgrade", star ? "升星" : "升级");
        SetText("txt_HeroInfoUpgradeCostNum", std::to_string(star ? view->risingStarRequireFragmentNum : view->levelUpRequireGold));
        UITools::SetPicture(*this, "img_HeroInfoUpgradeCostType", star ? sprites.GetSpriteByGameItemID(view->itemId) : sprites.GetGoldIconSprite());
        // Levelling waits on gold or on a breakthrough; the button says so by greying out.
        if (upBtn) upBtn->interactable = star || view->heroLevelUpMode == HeroLevelUpMode::Update;
    }
    const bool onLineUp = view->isOnBattle;
    SetText("txt_Select", onLineUp ? "下阵" : "上阵");
    const int lineUp = static_cast<int>(PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().size());
    if (engine::Button* sel = GetSavedComponent<engine::Button>("btn_img_HeroInfoSel"))
        sel->interactable = onLineUp ? lineUp >= 2 : lineUp < PlayerHeroDataCtl::LineUpLimit();
}

engine::GameObject* HeroInfoWindow::Portrait() {
    auto* img = GetSavedComponent<engine::Image>("img_HeroInfoIcon");
    return img ? &img->gameObject() : nullptr;
}

void HeroInfoWindow::AcquireHero() {
    if (!PlayerHeroDataCtl::Instance().PayAndAcquireHero(heroID)) return;
    Moment::Play(Portrait(), Moment::Kind::Recruit);
    // A first hero goes on the line-up at once, so the next stage has someone to fight.
    if (PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty()) PlayerHeroDataCtl::Instance().SetBattleHeroDataItem(heroID);
    SetHeroData(heroID);
    EventCenter::Instance().EventTrigger(EventKey::AcquireHero, heroID);
}

void HeroInfoWindow::UpgradeHero() {
    auto& roster = PlayerHeroDataCtl::Instance();
    const Upgrade up = UpgradeFor(heroID);
    if (up == Upgrade::RiseStar) {
        if (!roster.PayAndRiseStar(heroID)) return;
        Moment::Play(Portrait(), Moment::Kind::StarUp);
        EventCenter::Instance().EventTrigger(EventKey::RisingStarHero, heroID);
    } else if (up == Upgrade::LevelUp) {
        if (!roster.PayAndLevelUp(heroID)) {
            if (WindowBase* w = WindowBase::Instance.get()) w->ShowTips(WindowBase::IconTipsType::NoGold);
            return;
        }
        Moment::Play(Portrait(), Moment::Kind::LevelUp);
        EventCenter::Instance().EventTrigger(EventKey::UpgradeHero, heroID);
    } else {
        return;
    }
    SetHeroData(heroID);
}

void HeroInfoWindow::SelHero() {
    auto& roster = PlayerHeroDataCtl::Instance();
    const auto view = roster.GetHeroDataItem(heroID);
    if (!view || !view->isHaveHero) return;
    if (view->isOnBattle) {
        if (roster.GetBattleHeroDataItems().size() < 2) return;
        roster.UnSelHero(heroID);
    } else {
        roster.SetBattleHeroDataItem(heroID);
    }
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    SetHeroData(heroID);
    EventCenter::Instance().EventTrigger(EventKey::SelHero);
}

void HeroInfoWindow::Browse(int step) {
    auto& roster = PlayerHeroDataCtl::Instance();
    const int next = step < 0 ? roster.GetPreHeroID(heroID) : roster.GetNextHeroID(heroID);
    if (next <= 0) return;
    AudioMgr::Instance().PlaySE(SE::SE_UI_Button);
    SetHeroData(next, true);
}
