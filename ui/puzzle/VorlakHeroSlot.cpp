/*
 * Draws one hero's card from the roster and opens the details of an owned one. ReflashUI does all
 * the drawing: it stores the id, fetches the current view and picks the icon shade, fragment text
 * and slider by ownership. ShowHeroDetail relies on the id and the canOpen_ flag that ReflashUI
 * leaves behind.
 */
#include "ui/puzzle/VorlakHeroSlot.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/HeroStars.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakHeroInfoWindow.h"
#include "ui/puzzle/VorlakUICtl.h"

QF_REGISTER_COMPONENT(VorlakHeroSlot);

void VorlakHeroSlot::Awake() {
    UIBase::Awake();
    AddClickListener("btn_img_OpenHeroDetail", [this] { ShowHeroDetail(); });
}

float VorlakHeroSlot::FragmentRatio(int have, int need) {
    // Answered first to avoid dividing by zero. Otherwise 5 of 20 gives 0.25, and 30 of 20 is held
    // at 1.
    if (need <= 0) return 1.f;
    return std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.f, 1.f);
}

void VorlakHeroSlot::ReflashUI(int id) {
    heroID = id;
    auto& roster = PlayerHeroDataCtl::Instance();
    const auto view = roster.GetHeroDataItem(id);
    if (!view) {
        gameObject().SetActive(false);
        return;
    }
    const PlayerHeroTransData& hero = *view;
    SetText("txt_heroName", hero.HeroName);
    // A hero not yet owned reads level 1, whatever its record holds.
    SetText("txt_level", hero.isHaveHero ? std::to_string(hero.currentLevel) : "1");
    if (roster.IsCanCtl(id)) ShowUI<engine::Transform>("con_HeroSlotRedPoint");
    else HideUI<engine::Transform>("con_HeroSlotRedPoint");

    const int fragments = hero.currentFragmentNum;
    // Every cat shows its own face; one still to collect shows it grey.
    UITools::SetPicture(*this, "img_HeroIcon", UITools::ItemSprite(hero.icon));
    if (hero.isHaveHero) {
        EnableUIImage("img_HeroIcon");
    } else {
        DisableUIImage("img_HeroIcon");
        // Enough fragments light the icon again before the hero is owned, for example 30 held with
        // Unlock at 30, unless notuer is NoReal.
        const bool collectable = hero.notuer != NotuerType::NoReal;
        if (collectable && fragments >= hero.Unlock) EnableUIImage("img_HeroIcon");
    }
    // Details are for cats the player owns; fragments of others show on the slot itself.
    canOpen_ = hero.isHaveHero;

    if (hero.isHaveHero) {
        HideUI<engine::Slider>("sli_HeroFragment");
        // An owned cat's fragments count towards its next star.
        const int need = hero.risingStarRequireFragmentNum;
        // With no further star requirement only the count is shown: 12, not 12/0.
        SetText("txt_FragmentNum", need > 0 ? std::to_string(fragments) + "/" + std::to_string(need) : std::to_string(fragments));
    } else {
        ShowUI<engine::Slider>("sli_HeroFragment");
        SetSliderValue("sli_HeroFragment", fragments > 0 ? FragmentRatio(fragments, hero.Unlock) : 0.f);
        SetText("txt_FragmentNum", std::to_string(fragments) + "/" + std::to_string(hero.Unlock));
    }
    HeroStars::Fill(GetSavedComponent<engine::Transform>("con_StarContent"), hero.heroStar);
}

void VorlakHeroSlot::ShowHeroDetail() {
    if (!canOpen_) return;
    auto* ui = VorlakUICtl::Instance.get();
    if (!ui) return;
    // The window is shown before Instance is read, because Instance is set in its Awake, which may
    // not have run while it was hidden.
    ui->ShowHeroInfo();
    if (auto* info = VorlakHeroInfoWindow::Instance.get()) info->SetHeroData(heroID, true);
}
