/*
 * Keeps at most one slot per hero, in a map by id, and moves the slots between the owned and
 * not-owned containers as the roster changes. The handlers take no more than a hero's id and read
 * the rest from the roster again. InitUI makes the slots once and sets built_, without which
 * placing and sorting do nothing. From then on PlaceSlots corrects the groups, ReSortHeroSlot
 * orders the owned one, and LayOutGroups sizes both from their child counts, so it has to run
 * last.
 */
#include "ui/island/HeroWindow.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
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

void HeroWindow::Start() { InitUI(); }

void HeroWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::AcquireHero, this, &HeroWindow::OnAcquireHero);
    bus.AddListener(EventKey::UpgradeHero, this, &HeroWindow::OnUpgradeHero);
    bus.AddListener(EventKey::RisingStarHero, this, &HeroWindow::OnUpgradeHero);
    // A line-up change alters the order without moving a slot between groups, so ReflashAllSlot
    // alone would leave the old order standing.
    bus.AddListener(EventKey::SelHero, engine::Action::Bind(this, "sel", [this] {
        ReflashAllSlot();
        ReSortHeroSlot();
    }));
    bus.AddListener(EventKey::PackageItemChange, this, &HeroWindow::ReflashAllSlot);
    bus.AddListener(EventKey::GoldOrDiamondChange, this, &HeroWindow::ReflashAllSlot);
    // What changed while the page was hidden was not heard: catch up.
    if (built_) {
        ReflashAllSlot();
        ReSortHeroSlot();
    }
}

namespace {
std::vector<int> Ids(const std::vector<PlayerHeroTransData>& heroes) {
    std::vector<int> ids;
    ids.reserve(heroes.size());
    for (const auto& h : heroes) ids.push_back(h.id);
    return ids;
}
}  // namespace

// Level counts only between two line-up heroes; elsewhere the higher id wins. With 3 (level 5) and
// 7 (level 9) on the line-up and 4 and 12 off it, the order is 7, 3, 12, 4.
std::vector<int> HeroWindow::OwnedOrder() {
    auto heroes = PlayerHeroDataCtl::Instance().GetAllHaveHeroData();
    std::stable_sort(heroes.begin(), heroes.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.isOnBattle != b.isOnBattle) return a.isOnBattle;
        if (a.isOnBattle && a.currentLevel != b.currentLevel) return a.currentLevel > b.currentLevel;
        return a.id > b.id;
    });
    return Ids(heroes);
}

std::vector<int> HeroWindow::InitialOwnedOrder() {
    auto heroes = PlayerHeroDataCtl::Instance().GetAllHaveHeroData();
    std::stable_sort(heroes.begin(), heroes.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.HeroQuality != b.HeroQuality) return a.HeroQuality > b.HeroQuality;
        return a.id < b.id;
    });
    return Ids(heroes);
}

std::vector<int> HeroWindow::NotOwnedOrder() {
    std::vector<PlayerHeroTransData> heroes;
    for (auto& h : PlayerHeroDataCtl::Instance().GetAllHeroData())
        if (!h.isHaveHero) heroes.push_back(h);
    // Fewer first stars come first: id 9 with one star stands before id 2 with three.
    std::stable_sort(heroes.begin(), heroes.end(), [](const PlayerHeroTransData& a, const PlayerHeroTransData& b) {
        if (a.initStar != b.initStar) return a.initStar < b.initStar;
        return a.id < b.id;
    });
    return Ids(heroes);
}

HeroSlot* HeroWindow::SlotOf(int heroID) const {
    // A lookup with [] would add an empty entry for an unknown id; find leaves the map as it was.
    auto it = heroDatas.find(heroID);
    return it == heroDatas.end() ? nullptr : it->second.get();
}

engine::Vec3 HeroWindow::GetHeroPos(int heroID) const {
    HeroSlot* s = SlotOf(heroID);
    return s ? s->transform().position() : engine::Vec3{};
}

// Returns nullptr without counting or recording anything when the holder, the template or its
// HeroSlot component is absent. The hero then has no map entry, so the next PlaceSlots tries
// again.
HeroSlot* HeroWindow::MakeSlot(int id, engine::Transform* holder) {
    if (!holder) return nullptr;
    engine::GameObject* go = UITools::LoadInto(kSlot, holder, false);
    HeroSlot* slot = go ? go->GetComponent<HeroSlot>() : nullptr;
    if (!slot) return nullptr;
    ++slotsMade_;
    go->setName("HeroSlot" + std::to_string(id));
    slot->ReflashUI(id);
    heroDatas[id] = engine::Ref<HeroSlot>(slot);
    return slot;
}

void HeroWindow::InitUI() {
    if (built_) return;
    // Set before the slots are made because ReSortHeroSlot, called at the end, returns at once
    // while this is false.
    built_ = true;
    engine::Transform* have = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    engine::Transform* notHave = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    for (int id : InitialOwnedOrder()) MakeSlot(id, have);
    for (int id : NotOwnedOrder()) MakeSlot(id, notHave);
    // Puts the owned slots in OwnedOrder, replacing the quality order they were made in. The other
    // group keeps its creation order, as sorting sets no index there.
    ReSortHeroSlot();
}

// The result is true only for a real change: a slot already under its holder is left alone and a
// failed make does not count. ReflashAllSlot relies on this to skip sorting when nothing moved.
bool HeroWindow::PlaceSlots() {
    engine::Transform* have = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    engine::Transform* notHave = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    bool moved = false;
    for (const auto& hero : PlayerHeroDataCtl::Instance().GetAllHeroData()) {
        engine::Transform* holder = hero.isHaveHero ? have : notHave;
        HeroSlot* slot = SlotOf(hero.id);
        if (!slot) {
            moved |= MakeSlot(hero.id, holder) != nullptr;
        } else if (holder && slot->transform().parent() != holder) {
            slot->transform().SetParent(holder, false);
            moved = true;
        }
    }
    return moved;
}

void HeroWindow::ReSortHeroSlot() {
    // Before the slots are made there is nothing to order (a recruit heard that early is in the
    // roster the first build reads).
    if (!built_) return;
    // A hero lent by a guide, or recruited where no one told this list, finds its group first.
    PlaceSlots();
    // The index advances only for heroes that have a slot, so a hero without one leaves no gap.
    int index = 0;
    for (int id : OwnedOrder())
        if (HeroSlot* s = SlotOf(id)) s->transform().SetSiblingIndex(index++);
    ShowNoHeroHint();
    LayOutGroups();
}

void HeroWindow::LayOutGroups() {
    engine::Transform* haveT = GetSavedComponent<engine::Transform>("con_HaveHeroContainer");
    engine::Transform* notHaveT = GetSavedComponent<engine::Transform>("con_NotHaveHeroContainer");
    engine::Text* titleText = GetSavedComponent<engine::Text>("txt_NotHaveTitle");
    auto* have = haveT ? haveT->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* notHave = notHaveT ? notHaveT->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* title = titleText ? titleText->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!have || !notHave || !title) return;
    auto* haveGrid = have->gameObject().GetComponent<engine::GridLayoutGroup>();
    auto* notHaveGrid = notHave->gameObject().GetComponent<engine::GridLayoutGroup>();
    if (!haveGrid || !notHaveGrid) return;
    // Fixed boxes let a second row of owned heroes run into the heading below, and one row
    // leaves a hole above it: each group is as tall as its rows, from the owned group's top down.
    const float top = have->anchoredPosition().y + have->sizeDelta().y / 2;
    // Rounds the row count up and keeps at least one row, so an empty group still has height.
    // Seven slots in 3 columns give (7 + 2) / 3 = 3 rows; with cells 200 high and spacing 10 that
    // is 3 * 200 + 2 * 10 = 620.
    auto rowsHeight = [](const engine::GridLayoutGroup& g, int slots) {
        const int cols = std::max(1, g.constraintCount);
        const int rows = std::max(1, (slots + cols - 1) / cols);
        return rows * g.cellSize.y + (rows - 1) * g.spacing.y;
    };
    const float haveH = rowsHeight(*haveGrid, haveT->childCount());
    const float notHaveH = rowsHeight(*notHaveGrid, notHaveT->childCount());
    constexpr float kGap = 20;
    have->setSizeDelta({have->sizeDelta().x, haveH});
    // Positions are box centres with y growing upwards. With top 500 and haveH 620 the centre is
    // 190, and 190 + 310 gives 500 again, so repeated layouts do not drift. The heading then
    // starts at 500 - 620 - 20 = -140.
    have->setAnchoredPosition({have->anchoredPosition().x, top - haveH / 2});
    const float titleTop = top - haveH - kGap;
    title->setAnchoredPosition({title->anchoredPosition().x, titleTop - title->sizeDelta().y / 2});
    const float listTop = titleTop - title->sizeDelta().y - kGap / 2;
    notHave->setSizeDelta({notHave->sizeDelta().x, notHaveH});
    notHave->setAnchoredPosition({notHave->anchoredPosition().x, listTop - notHaveH / 2});
    const bool anyLeft = notHaveT->childCount() > 0;
    title->gameObject().SetActive(anyLeft);
}

void HeroWindow::ShowNoHeroHint() {
    UITools::SetShown(*this, "txt_NoHeroHint", OwnedOrder().empty());
}

void HeroWindow::ReflashAllSlot() {
    // Sorting is needed here only when a slot changed group or was made; the refresh below runs
    // either way.
    if (built_ && PlaceSlots()) ReSortHeroSlot();
    for (auto& [id, slot] : heroDatas)
        if (slot) slot->ReflashUI(id);
}

void HeroWindow::OnAcquireHero(int id) {
    // The slot moves to the owned group (a hero the list has never seen gets one there).
    ReSortHeroSlot();
    if (HeroSlot* slot = SlotOf(id)) slot->ReflashUI(id);
}

void HeroWindow::OnUpgradeHero(int id) {
    // The level shown here is also a sort key for line-up heroes, so the owned group is ordered
    // again afterwards.
    if (HeroSlot* slot = SlotOf(id)) slot->ReflashUI(id);
    ReSortHeroSlot();
}
