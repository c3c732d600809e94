#include "ui/puzzle/VorlakHeroSlot.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakHeroInfoWindow.h"
#include "ui/puzzle/VorlakUICtl.h"

QF_REGISTER_COMPONENT(VorlakHeroSlot);

void VorlakHeroSlot::Awake() {
    UIBase::Awake();
    AddClickListener("btn_img_OpenHeroDetail", [this] { ShowHeroDetail(); });
}

float VorlakHeroSlot::FragmentRatio(int have, int need) {
    if (need <= 0) return 1.f;
    return std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.f, 1.f);
}

void VorlakHeroSlot::FillStars(engine::Transform* container, int stars) {
    if (!container) return;
    for (const auto& child : container->children()) engine::Object::Destroy(child.get());
    const auto yellow = UITools::Sprite(kYellowStar);
    const auto red = UITools::Sprite(kRedStar);
    // Up to five yellow stars; a cat beyond five stars shows only its red ones.
    const int shown = stars <= 5 ? stars : stars - 5;
    for (int i = 0; i < shown; ++i) {
        engine::GameObject* star = UITools::LoadAt(kStarTemplate, container);
        if (!star) return;
        auto* img = star->GetComponent<engine::Image>();
        if (!img) continue;
        const bool isRed = stars > 5;
        if (const auto& pic = isRed ? red : yellow) {
            img->sprite = pic;
        } else if (isRed) {
            img->color = engine::Color::RGBA8(0xD9, 0x49, 0x3E);
        }
    }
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
        const bool collectable = hero.notuer != NotuerType::NoReal;
        if (collectable && fragments >= hero.Unlock) EnableUIImage("img_HeroIcon");
    }
    // Details are for cats the player owns; fragments of others show on the slot itself.
    canOpen_ = hero.isHaveHero;

    if (hero.isHaveHero) {
        HideUI<engine::Slider>("sli_HeroFragment");
        // An owned cat's fragments count towards its next star.
        const int need = hero.risingStarRequireFragmentNum;
        SetText("txt_FragmentNum", need > 0 ? std::to_string(fragments) + "/" + std::to_string(need) : std::to_string(fragments));
    } else {
        ShowUI<engine::Slider>("sli_HeroFragment");
        SetSliderValue("sli_HeroFragment", fragments > 0 ? FragmentRatio(fragments, hero.Unlock) : 0.f);
        SetText("txt_FragmentNum", std::to_string(fragments) + "/" + std::to_string(hero.Unlock));
    }
    FillStars(GetSavedComponent<engine::Transform>("con_StarContent"), hero.heroStar);
}

void VorlakHeroSlot::ShowHeroDetail() {
    if (!canOpen_) return;
    auto* ui = VorlakUICtl::Instance.get();
    if (!ui) return;
    ui->ShowHeroInfo();
    if (auto* info = VorlakHeroInfoWindow::Instance.get()) info->SetHeroData(heroID, true);
}
