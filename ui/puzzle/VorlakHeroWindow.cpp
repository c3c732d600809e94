/*
 * Keeps two containers of hero slots, owned and not owned, in step with the roster. Start builds
 * the slots once and records them by hero id in heroDatas; after that, events move, sort and
 * redraw those same slots instead of making new ones. A slot gets its container first and its
 * sibling index second, since an index only has meaning within one parent. The two static order
 * functions hold the sorting rules and touch no UI.
 */
#include "ui/puzzle/VorlakHeroWindow.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/TimerTools.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/UITools.h"
#include "ui/puzzle/VorlakHeroSlot.h"
#include "ui/puzzle/VorlakUICtl.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakHeroWindow);

engine::Ref<VorlakHeroWindow> VorlakHeroWindow::Instance;

// Each key counts only when the ones before it are equal: a one-star hero in battle comes before a
// five-star hero that is not, and with equal stars and level the higher id goes first.
std::vector<int> VorlakHeroWindow::OwnedOrder(std::vector<PlayerHeroTransData> owned) {
    std::stable_sort(owned.begin(), owned.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.isOnBattle != b.isOnBattle) return a.isOnBattle;
        if (a.heroStar != b.heroStar) return a.heroStar > b.heroStar;
        if (a.currentLevel != b.currentLevel) return a.currentLevel > b.currentLevel;
        return a.id > b.id;
    });
    std::vector<int> ids;
    for (const auto& h : owned) ids.push_back(h.id);
    return ids;
}

// Runs the opposite way to OwnedOrder, lowest first: a hero with initStar 2 and id 7 comes before
// one with initStar 3 and id 1.
std::vector<int> VorlakHeroWindow::NotOwnedOrder(std::vector<PlayerHeroTransData> others) {
    std::stable_sort(others.begin(), others.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.initStar != b.initStar) return a.initStar < b.initStar;
        return a.id < b.id;
    });
    std::vector<int> ids;
    for (const auto& h : others) ids.push_back(h.id);
    return ids;
}

void VorlakHeroWindow::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakHeroWindow>(this);
    AddClickListener("btn_CloseHeroWindow", [] {
        if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowMainUI();
    });
    EventCenter::Instance().AddListener(EventKey::AcquireHero, this, &VorlakHeroWindow::OnAcquireHero);
}

void VorlakHeroWindow::Start() {
    // Slots are made once the window's own objects are all awake (not while it is being
    // activated), the first time it is shown.
    BuildSlots();
    ReflashAllSlot();
}

void VorlakHeroWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::UpgradeHero, this, &VorlakHeroWindow::OnUpgradeHero);
    bus.AddListener(EventKey::SelHero, this, &VorlakHeroWindow::OnSelHero);
    bus.AddListener(EventKey::PackageItemChange, this, &VorlakHeroWindow::ReflashAllSlot);
    bus.AddListener(EventKey::GoldOrDiamondChange, this, &VorlakHeroWindow::ReflashAllSlot);
    // On the first showing this runs before Start, so there are no slots yet and Start draws them.
    // Later showings redraw here to catch up with changes made while the window was hidden.
    if (built_) ReflashAllSlot();
}

void VorlakHeroWindow::OnDestroy() {
    // Cleared only if it still points here, so a window destroyed late does not wipe the reference
    // to its successor.
    if (Instance.get() == this) Instance = {};
}

void VorlakHeroWindow::BuildSlots() {
    if (built_) return;
    built_ = true;
    auto* have = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    auto* notHave = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    if (!have || !notHave) return;
    std::vector<PlayerHeroTransData> owned, others;
    for (auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData()) (h.isHaveHero ? owned : others).push_back(h);
    // The owned cats start in quality order; ReSortHeroSlot below puts them in their final order.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
        if (a.HeroQuality != b.HeroQuality) return a.HeroQuality > b.HeroQuality;
        return a.id < b.id;
    });
    auto make = [this](int id, engine::Transform* parent) {
        engine::GameObject* go = UITools::LoadAt(kSlotTemplate, parent);
        auto* slot = go ? go->GetComponent<VorlakHeroSlot>() : nullptr;
        // A hero whose template or component is missing gets no entry, which is one reason the
        // lookups in heroDatas test for an absent id.
        if (!slot) return;
        slot->heroID = id;
        heroDatas[id] = engine::Ref<VorlakHeroSlot>(slot);
        slot->ReflashUI(id);
    };
    for (const auto& h : owned) make(h.id, have);
    for (int id : NotOwnedOrder(others)) make(id, notHave);
    ReSortHeroSlot();
}

void VorlakHeroWindow::ReSortHeroSlot() {
    std::vector<PlayerHeroTransData> owned = PlayerHeroDataCtl::Instance().GetAllHaveHeroData();
    int rank = 0;
    for (int id : OwnedOrder(owned)) {
        auto it = heroDatas.find(id);
        // Skipped before rank advances, so a missing slot leaves no gap: if the second of three is
        // absent, the others get 0 and 1.
        if (it == heroDatas.end() || !it->second) continue;
        it->second->transform().SetSiblingIndex(rank++);
    }
}

void VorlakHeroWindow::PlaceByOwnership() {
    auto* have = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    auto* notHave = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    if (!have || !notHave) return;
    auto& roster = PlayerHeroDataCtl::Instance();
    for (auto& [id, slot] : heroDatas) {
        if (!slot) continue;
        engine::Transform* want = roster.IsHaveHero(id) ? have : notHave;
        // Slots already under the right container are left alone, so a redraw without a change of
        // ownership reparents nothing.
        if (slot->transform().parent() != want) slot->transform().SetParent(want, false);
    }
    // Slots that changed sides shift the indexes, so the not-owned group is numbered again;
    // callers follow with ReSortHeroSlot for the owned one.
    PlaceNotOwned();
}

void VorlakHeroWindow::PlaceNotOwned() {
    std::vector<PlayerHeroTransData> others;
    auto& roster = PlayerHeroDataCtl::Instance();
    for (auto& h : roster.GetAllHeroData())
        if (!h.isHaveHero) others.push_back(h);
    int rank = 0;
    for (int id : NotOwnedOrder(others)) {
        auto it = heroDatas.find(id);
        if (it != heroDatas.end() && it->second) it->second->transform().SetSiblingIndex(rank++);
    }
}

// The order matters: containers, then sorting, then contents, and the layout is rebuilt last, when
// each slot has its final parent and index.
void VorlakHeroWindow::ReflashAllSlot() {
    PlaceByOwnership();
    ReSortHeroSlot();
    for (auto& [id, slot] : heroDatas)
        if (slot) slot->ReflashUI(id);
    RebuildLayout();
}

void VorlakHeroWindow::RebuildLayout() {
    // Hiding and showing a container makes its layout group place the moved slots again.
    for (const char* name : {"con_HaveHeroContainer", "con_NotHaveHeroContainer"}) {
        HideUI<engine::Transform>(name);
        ShowUI<engine::Transform>(name);
    }
}

void VorlakHeroWindow::OnAcquireHero(int heroID) {
    auto it = heroDatas.find(heroID);
    // Before the slots are built the map is empty and the event is dropped here. Nothing is lost,
    // because BuildSlots reads ownership from the roster when it runs.
    if (it == heroDatas.end() || !it->second) return;
    // The slot's place follows from the sort; moving and refreshing twice for one cat is harmless,
    // which matters because composition announces a new cat more than once.
    PlaceByOwnership();
    it->second->ReflashUI(heroID);
    ReSortHeroSlot();
    RebuildLayout();
}

// Stars and level affect the order but not the container, so a redraw and a sort are enough and
// nothing is reparented.
void VorlakHeroWindow::OnUpgradeHero(int heroID) {
    auto it = heroDatas.find(heroID);
    if (it != heroDatas.end() && it->second) it->second->ReflashUI(heroID);
    ReSortHeroSlot();
}

void VorlakHeroWindow::OnSelHero() {
    ReflashAllSlot();
    ReSortHeroSlot();
}

engine::Vec3 VorlakHeroWindow::GetHeroPos(int heroID) const {
    auto it = heroDatas.find(heroID);
    // A hero without a slot gets a default Vec3, which the caller cannot tell apart from a real
    // position of the same value.
    if (it == heroDatas.end() || !it->second) return {};
    return it->second->transform().position();
}
