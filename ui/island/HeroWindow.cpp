#include "ui/island/HeroWindow.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/island/HeroSlot.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(HeroWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<HeroWindow> HeroWindow::Instance;

void HeroWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<HeroWindow>(this);
}

void HeroWindow::Start() { Rebuild(); }

void HeroWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::AcquireHero, engine::Action::Bind(this, "rebuild", [this] { Rebuild(); }));
    bus.AddListener(EventKey::UpgradeHero, engine::Action::Bind(this, "rebuild", [this] { Rebuild(); }));
    bus.AddListener(EventKey::RisingStarHero, engine::Action::Bind(this, "rebuild", [this] { Rebuild(); }));
    bus.AddListener(EventKey::SelHero, engine::Action::Bind(this, "rebuild", [this] { Rebuild(); }));
    bus.AddListener(EventKey::PackageItemChange, this, &HeroWindow::ReflashAllSlot);
    bus.AddListener(EventKey::GoldOrDiamondChange, this, &HeroWindow::ReflashAllSlot);
    if (!heroDatas.empty()) Rebuild();
}

std::vector<int> HeroWindow::OwnedOrder() {
    auto heroes = PlayerHeroDataCtl::Instance().GetAllHaveHeroData();
    std::stable_sort(heroes.begin(), heroes.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.isOnBattle != b.isOnBattle) return a.isOnBattle;
        if (a.isOnBattle) return a.currentLevel > b.currentLevel;
        return a.id > b.id;
    });
    std::vector<int> ids;
    for (const auto& h : heroes) ids.push_back(h.id);
    return ids;
}

std::vector<int> HeroWindow::NotOwnedOrder() {
    std::vector<PlayerHeroTransData> heroes;
    for (auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData())
        if (!h.isHaveHero) heroes.push_back(h);
    std::stable_sort(heroes.begin(), heroes.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.initStar != b.initStar) return a.initStar < b.initStar;
        return a.id < b.id;
    });
    std::vector<int> ids;
    for (const auto& h : heroes) ids.push_back(h.id);
    return ids;
}

HeroSlot* HeroWindow::SlotOf(int heroID) const {
    auto it = heroDatas.find(heroID);
    return it == heroDatas.end() ? nullptr : it->second.get();
}

void HeroWindow::Rebuild() {
    // Slots are few: placing them afresh keeps both groups in order after any change.
    engine::Transform* have = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    engine::Transform* notHave = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    for (auto& [id, slot] : heroDatas)
        if (slot) engine::Object::Destroy(slot->gameObject());
    heroDatas.clear();
    auto place = [&](const std::vector<int>& ids, engine::Transform* holder) {
        if (!holder) return;
        for (int id : ids) {
            engine::GameObject* go = UITools::LoadInto(kSlot, holder, false);
            HeroSlot* slot = go ? go->GetComponent<HeroSlot>() : nullptr;
            if (!slot) continue;
            go->setName("HeroSlot" + std::to_string(id));
            slot->ReflashUI(id);
            heroDatas[id] = engine::Ref<HeroSlot>(slot);
        }
    };
    place(OwnedOrder(), have);
    place(NotOwnedOrder(), notHave);
    if (OwnedOrder().empty()) UITools::SetShown(*this, "txt_NoHeroHint", true);
    else UITools::SetShown(*this, "txt_NoHeroHint", false);
}

void HeroWindow::ReflashAllSlot() {
    for (auto& [id, slot] : heroDatas)
        if (slot) slot->ReflashUI(id);
}
