#include "ui/island/HeroSlot.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/island/HeroInfoWindow.h"
#include "ui/common/HeroWindowResourceLoader.h"
#include "ui/common/HeroStars.h"
#include "ui/common/SpriteTools.h"

QF_REGISTER_COMPONENT(HeroSlot);

void HeroSlot::Awake() {
    UIBase::Awake();
    AddClickListener("btn_img_OpenHeroDetail", [this] {
        if (HeroInfoWindow* w = HeroInfoWindow::Instance.get()) w->Open(heroID);
    });
    // A slot filled while its list was still hidden wakes only now, with nothing shown and the
    // button unnamed: show it again.
    if (heroID != 0) {
        const int id = heroID;
        heroID = 0;
        ReflashUI(id);
    }
}

void HeroSlot::NameFor(int id) {
    // Each slot's button gets a name of its own, so a script or a guide can point at one hero.
    if (engine::Button* b = GetSavedComponent<engine::Button>("btn_img_OpenHeroDetail"))
        b->gameObject().setName("btn_img_OpenHeroDetail" + std::to_string(id));
}

// A slot placed under a page that is still hidden (or half-way through showing) wakes later
// than it was filled; it fills itself again when it shows, or it would show the template's look.
void HeroSlot::OnEnable() {
    if (heroID) ReflashUI(heroID);
}

bool HeroSlot::NeedsAttention(int id) {
    const auto& roster = PlayerHeroDataCtl::Instance();
    const auto view = roster.GetHeroDataItem(id);
    if (!view) return false;
    if (!view->isHaveHero) return view->Unlock > 0 && KnapsackCtl::Instance().GetItemNum(view->itemId) >= view->Unlock;
    return roster.IsCanCtl(id);
}

void HeroSlot::ReflashUI(int id) {
    heroID = id;
    NameFor(id);
    const auto view = PlayerHeroDataCtl::Instance().GetHeroDataItem(id);
    if (!view) return;
    auto& sprites = SpriteTools::Instance();
    SetText("txt_heroName", view->HeroName);
    SetText("txt_level", "Lv." + std::to_string(view->isHaveHero ? view->currentLevel : 1));
    UITools::SetPicture(*this, "img_HeroIcon", sprites.GetSpriteByGameItemID(view->icon));
    UITools::SetPicture(*this, "img_HeroFrame", HeroWindowResourceLoader::Instance().GetHeroQualityBorderSprite(view->HeroQuality));
    if (view->isOnBattle) UITools::SetShown(*this, "img_OnBattle", true);
    else UITools::SetShown(*this, "img_OnBattle", false);
    if (NeedsAttention(id)) UITools::SetShown(*this, "con_HeroSlotRedPoint", true);
    else UITools::SetShown(*this, "con_HeroSlotRedPoint", false);
    const int64_t have = KnapsackCtl::Instance().GetItemNum(view->itemId);
    if (view->isHaveHero) {
        // An owned hero's fragments count towards its next star.
        const int need = view->risingStarRequireFragmentNum;
        SetText("txt_FragmentNum", need > 0 ? std::to_string(have) + "/" + std::to_string(need) : std::to_string(have));
        SetSliderValue("sli_HeroFragment", 1);
    } else {
        SetText("txt_FragmentNum", std::to_string(have) + "/" + std::to_string(view->Unlock));
        // A table without a price shows a full bar, never a division by zero.
        SetSliderValue("sli_HeroFragment", view->Unlock > 0 ? static_cast<float>(have) / static_cast<float>(view->Unlock) : 1.0f);
    }
    UITools::SetPicture(*this, "img_HeroFragmentIcon", sprites.GetSpriteByGameItemID(view->itemId));
    // Heroes still to collect show grey.
    if (view->isHaveHero) EnableUIImage("img_HeroIcon");
    else DisableUIImage("img_HeroIcon");
    HeroStars::Fill(GetSavedComponent<engine::Transform>("con_StarContent"), view->heroStar, 40);
}
