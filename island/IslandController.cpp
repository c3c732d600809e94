/*
 * Builds an island out of cell objects from a grid of integers and keeps the two in step while
 * cells are added, removed or merged. InitIsland stores the grid and its size, GetRangeValue turns
 * each cell's surroundings into corner piece names, and CreateNewItem loads the cell, at once or
 * later, before AddItem places and indexes it. Later edits go through ChangeIslandItem, which also
 * refreshes the neighbours. Looks, walls, layers and walkability are then applied by walking the
 * live cells. The grid must be set first, since placing and editing depend on it.
 */
#include "island/IslandController.h"

#include <algorithm>

#include "config/items/ItemDatas.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "framework/resources/ResourceLoadTools.h"
#include "framework/timer/TimerTools.h"
#include "island/IslandItem.h"
#include "island/IslandLayers.h"
#include "island/TagMgr.h"
#include "island/IslandLoadCounter.h"
#include "combat/IslandUnit.h"

QF_REGISTER_COMPONENT(IslandController);

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {
// Lets GetIslandData return a reference before InitIsland has run; readers then see a grid without
// cells.
const IntGrid kNoGrid;

void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& fn) {
    fn(root);
    for (const auto& child : root.transform().children()) ForEachInTree(*child, fn);
}
}  // namespace

// Tells which cell types are counted by IslandLoadCounter. CreateNewItem asks this both when it
// adds to the counter and when it settles a failed load, so the two always agree.
bool IslandController::LoadsTiles(IslandType type) {
    switch (type) {
        case IslandType::Player:
        case IslandType::Enemy:
        case IslandType::Resource:
        case IslandType::Block:
        case IslandType::TouchIslandResource:
        case IslandType::TouchIslandEnemy: return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- properties

void IslandController::SetIsInWarZone(bool v) {
    // Reaches only the units listed now. A unit added later does not get the flag from here.
    isInWarZone_ = v;
    for (const auto& s : soldiers)
        if (auto* u = dynamic_cast<IslandUnit*>(s.get())) u->SetInWarZone(v);
}

void IslandController::SetIslandScale(float v) { transform().setLocalScale({v, v, v}); }

void IslandController::SetIsShowWave(bool shown) {
    for (IslandItem* item : LiveItems()) item->SetWaveShown(shown);
}

// The average of the cells' world positions: cells at x 0, 10 and 20 give 10. It therefore shifts
// when cells are added on one side. The empty case returns early to avoid dividing by zero.
Vec3 IslandController::IslandCenter() const {
    const auto items = LiveItems();
    if (items.empty()) return Vec3::Zero();
    Vec3 sum;
    for (IslandItem* item : items) sum += item->transform().position();
    return sum / static_cast<float>(items.size());
}

// Skips references that have emptied and cells already marked for destruction, which can still be
// listed for a while. The result is a fresh list of plain pointers, meant for use right away and
// not for keeping.
std::vector<IslandItem*> IslandController::LiveItems() const {
    std::vector<IslandItem*> out;
    for (const auto& r : islandItems)
        if (IslandItem* item = r.get(); item && !item->isDestroying()) out.push_back(item);
    return out;
}

// The index can still hold a cell that is being destroyed, so a hit is checked again and such a
// cell is reported as absent.
IslandItem* IslandController::GetItem(int i, int j) const {
    auto it = itemAt_.find(CellKey(i, j));
    if (it == itemAt_.end()) return nullptr;
    IslandItem* item = it->second.get();
    return item && !item->isDestroying() ? item : nullptr;
}

const IntGrid& IslandController::GetIslandData() const { return islandData ? *islandData : kNoGrid; }

// ---------------------------------------------------------------- building

void IslandController::InitIsland(std::shared_ptr<IntGrid> grid, IslandType type, int id, bool isAsync) {
    islandType = type;
    id_ = id;
    // The grid is shared, not copied: the padding here and all later edits change the same object
    // the caller passed in. A null grid becomes an empty one, so the rest needs no check.
    if (!grid) grid = std::make_shared<IntGrid>();
    if (IslandGrid::PadRagged(*grid)) engine::Log::Error("岛屿" + std::to_string(id) + "的格子行长度不一，已用0补齐");
    if (IslandGrid::CellCount(*grid) == 0) engine::Log::Info("岛屿" + std::to_string(id) + "没有格子");
    islandData = std::move(grid);
    // The size must be known before any cell is made, because AddItem works out each cell's local
    // position from it.
    isize = IslandGrid::Rows(*islandData);
    jsize = IslandGrid::Columns(*islandData);
    for (const GridPos& c : IslandGrid::Cells(*islandData)) {
        IslandItemData record = GetRangeValue(c.i, c.j);
        // GetRangeValue marks every record as Player, so the real type is put in before the record
        // is used for load counting and for setting up the cell.
        record.type = type;
        CreateNewItem(record, type, isAsync);
    }
    InitSolderContainer();
}

// The container has no offset, turn or scale of its own, so a unit's local position in it equals
// its position in the island's space.
void IslandController::InitSolderContainer() {
    GameObject& c = GameObject::Create("SolderContainer", &transform());
    c.transform().setLocalPosition(Vec3::Zero());
    c.transform().setLocalEulerAngles(Vec3::Zero());
    c.transform().setLocalScale(Vec3::One());
    soldierContainer = Ref<GameObject>(&c);
}

// Names the four corner pieces of a cell from the codes its surroundings give. Where the table has
// no name, one is built from the corner's name and the code, so code 3 ends in "_3". The type is
// set to Player; callers needing another must overwrite it.
IslandItemData IslandController::GetRangeValue(int i, int j) const {
    const CornerCodes codes = IslandGrid::Corners(GetIslandData(), i, j);
    auto name = [](PosName pos, int code) {
        std::string n = ItemDatas::Instance().GetPosPrefabName(pos, code);
        if (n.empty()) {
            // The corner table lacks this piece: fall back to the shipped tile of that code.
            n = std::string(ItemDatas::NameOf(pos)) + "_" + std::to_string(code);
        }
        return n;
    };
    IslandItemData d;
    d.lt = name(PosName::lt, codes.lt);
    d.rt = name(PosName::rt, codes.rt);
    d.rb = name(PosName::rb, codes.rb);
    d.lb = name(PosName::lb, codes.lb);
    d.i = i;
    d.j = j;
    d.type = IslandType::Player;
    return d;
}

// Map maker cells are always created at once, whatever isAsync says. Otherwise isAsync decides,
// and both paths end in AddItem.
void IslandController::CreateNewItem(IslandItemData itemData, IslandType type, bool isAsync) {
    if (type != IslandType::MapMaker && isAsync) {
        // Counted when the load is requested, not when it finishes, so the counter already knows
        // about cells still on their way. The four match the four corner pieces named in the
        // record.
        if (LoadsTiles(itemData.type)) IslandLoadCounter::Instance().Request(4);
        // The record is captured by value because the callback can run after this method has
        // returned.
        auto cb = engine::Delegate<void(GameObject*)>::Bind(this, "cell", [this, itemData, type](GameObject* cell) {
            if (!cell) {
                engine::Log::Error("找不到岛块模板 " + islandItemPath);
                // A cell that failed to load will never deliver its pieces, so its four requests
                // are settled here. Otherwise the counter would keep waiting for them.
                if (LoadsTiles(itemData.type))
                    for (int k = 0; k < 4; ++k) IslandLoadCounter::Instance().Arrive();
                return;
            }
            AddItem(*cell, itemData, type, true);
        });
        net::quillfen::ResourceLoadTools::Instance().LoadAsync<GameObject>(islandItemPath, cb);
        return;
    }
    GameObject* cell = engine::Instantiate(islandItemPath, &transform());
    if (!cell) {
        engine::Log::Error("找不到岛块模板 " + islandItemPath);
        return;
    }
    cell->transform().setLocalScale(Vec3::One());
    AddItem(*cell, itemData, type, false);
}

// Shared end of both loading paths. The local position is set after the change of parent, as it is
// relative to this island.
void IslandController::AddItem(GameObject& cell, const IslandItemData& itemData, IslandType type, bool isAsync) {
    cell.transform().SetParent(&transform(), false);
    cell.transform().setLocalPosition(IslandGrid::CellLocalPosition(itemData.i, itemData.j, isize, jsize));
    cell.transform().setLocalEulerAngles(Vec3::Zero());
    auto* item = cell.GetComponent<IslandItem>();
    if (!item) {
        engine::Log::Error("岛块模板 " + islandItemPath + " 上没有 IslandItem");
        // Without an IslandItem the cell could not be indexed and no later call would reach it, so
        // it is destroyed instead of being left in the scene.
        engine::Object::Destroy(&cell);
        return;
    }
    item->Init(itemData, isAsync);
    islandItems.emplace_back(item);
    // Every cell is kept twice: in the list for walking all of them and in this map for lookup by
    // row and column. ChangeIslandItem must clear both when it removes one.
    itemAt_[CellKey(itemData.i, itemData.j)] = engine::Ref<IslandItem>(item);
    if (type == IslandType::Enemy || type == IslandType::Resource || type == IslandType::Block) {
        const int islandLayer = IslandLayers::Island();
        // Walks the whole island, not just the new cell, so the island's root and cells added
        // earlier are tagged again each time.
        ForEachInTree(gameObject(), [&](GameObject& o) {
            o.setTag(TagMgr::BlockIsland);
            if (o.name() == "Center") o.setLayer(islandLayer);
        });
    }
    // Only cells loaded asynchronously offer hero places. The world position is stored as it is at
    // this moment and does not follow the island if it moves later.
    if (isAsync) heroPoss.push_back(cell.transform().position());
}

void IslandController::ChangeIslandItem(int i, int j, int type) {
    if (!islandData || !IslandGrid::Inside(*islandData, i, j)) return;
    // The grid changes before anything else because the corner codes, for this cell and for its
    // neighbours, are computed from it. Places outside the grid were already turned away.
    IslandGrid::SetValue(*islandData, i, j, type);
    if (type != 0) {
        IslandItemData record = GetRangeValue(i, j);
        record.type = IslandType::Player;
        // Setting a cell that is already there (an editor painting twice) refreshes it rather
        // than stacking a second object that a later removal would leave behind.
        if (IslandItem* existing = GetItem(i, j)) existing->UpdateItem(record);
        else CreateNewItem(record, IslandType::Player, false);
    } else if (IslandItem* item = GetItem(i, j)) {
        // The cell leaves the map and the list at once, without waiting for the object to be gone.
        // The same pass drops references that have emptied.
        engine::Object::Destroy(&item->gameObject());
        itemAt_.erase(CellKey(i, j));
        islandItems.erase(std::remove_if(islandItems.begin(), islandItems.end(), [&](const Ref<IslandItem>& r) { return r.get() == item || !r; }),
                          islandItems.end());
    }
    // A cell's corner pieces depend on what lies around it, so adding or removing one can change
    // the pieces next to it. Neighbours that are not cells are skipped.
    for (const GridPos& n : IslandGrid::Neighbours(i, j)) {
        if (!IslandGrid::IsCell(*islandData, n.i, n.j)) continue;
        if (IslandItem* item = GetItem(n.i, n.j)) item->UpdateItem(GetRangeValue(n.i, n.j));
    }
}

// Merges a block dropped at another place: AnnexTargets translates the block's cells into this
// island's rows and columns. A target that already has a cell is logged and left as it is.
void IslandController::AddIslands(const IntGrid& data, int i, int j, int ni, int nj) {
    if (!islandData) return;
    for (const GridPos& t : IslandGrid::AnnexTargets(data, i, j, ni, nj, isize, jsize)) {
        if (GetItem(t.i, t.j)) {
            // Drops are checked before the merge; a second cell on the same place would stack.
            engine::Log::Error("合并岛块时格子已存在: " + std::to_string(t.i) + ":" + std::to_string(t.j));
            continue;
        }
        IslandGrid::SetValue(*islandData, t.i, t.j, 1);
        ChangeIslandItem(t.i, t.j, 1);
    }
}

// Here the data already uses this island's own rows and columns, so no shift is applied. A place
// SetValue refuses is skipped, and one that already has a cell is refreshed.
void IslandController::AddIslands(const IntGrid& data) {
    if (!islandData) return;
    for (const GridPos& c : IslandGrid::Cells(data)) {
        engine::Log::Info("改变了值" + std::to_string(c.i) + ":" + std::to_string(c.j));
        if (!IslandGrid::SetValue(*islandData, c.i, c.j, 1)) continue;
        ChangeIslandItem(c.i, c.j, 1);
    }
}

// Destroys the island's whole object, including this component, so the controller must not be used
// afterwards.
void IslandController::ClearIsland() { engine::Object::Destroy(&gameObject()); }

// ---------------------------------------------------------------- markers

void IslandController::ShowGuide(const IntGrid& data) {
    for (const GridPos& c : IslandGrid::Cells(data))
        if (IslandItem* item = GetItem(c.i, c.j)) item->ChangeToMusetTobe();
}

void IslandController::HideGuide(const IntGrid& data) {
    for (const GridPos& c : IslandGrid::Cells(data))
        if (IslandItem* item = GetItem(c.i, c.j)) item->ChangeToEmpty();
}

void IslandController::ShowAllowTouchIslandPos(int i, int j) {
    if (IslandItem* item = GetItem(i, j)) item->ShowAllowIslandPos();
}
void IslandController::ShowNotAllowTouchIslandPos(int i, int j) {
    if (IslandItem* item = GetItem(i, j)) item->ShowNotAllowIslandPos();
}
void IslandController::HideTouchIslandPos(int i, int j) {
    if (IslandItem* item = GetItem(i, j)) item->HideIslandPos();
}
void IslandController::HideAllTouchIslandPos() {
    for (const auto& r : islandItems)
        if (IslandItem* item = r.get(); item && !item->isDestroying()) item->HideIslandPos();
}

// Answers from the grid, not from the cell objects. The two can differ: HideEmptys sets a place to
// 0 while its cell object stays.
int IslandController::IsIslandHaveBlock(int i, int j) const { return IslandGrid::ValueAt(GetIslandData(), i, j); }

void IslandController::ShowRightEffect(const IntGrid& data) {
    startShowEffectTime = gameObject().world().localClock().Now();
    timePids.clear();
    if (isShowRight) return;
    isShowRight = true;
    const auto cells = IslandGrid::Cells(data);
    // The cells light up one after another, 0.08 seconds apart. Five cells start at 0, 0.08, 0.16,
    // 0.24 and 0.32 seconds, and the whole run is counted as 0.4.
    showRightEffectTime = 0.08f * static_cast<float>(cells.size());
    for (size_t n = 0; n < cells.size(); ++n) {
        const GridPos c = cells[n];
        auto show = engine::Action::Bind(this, "rightEffect", [this, c] {
            // Timers are not cancelled by HideRightEffect; it only lowers the flag, and a timer
            // that fires while the flag is down shows nothing.
            if (!isShowRight) return;
            if (IslandItem* item = GetItem(c.i, c.j)) item->ShowCorrectPos();
        });
        timePids.push_back(net::quillfen::TimerTools::Instance().AddTimeTask(show, 0.08f * static_cast<float>(n), net::quillfen::TimeUnit::Second));
    }
}

void IslandController::HideRightEffect() {
    isShowRight = false;
    for (IslandItem* item : LiveItems()) item->HideCorrectPos();
}

void IslandController::SetEmptyInitIsland(const IntGrid& data) {
    for (const GridPos& c : IslandGrid::Cells(data))
        if (IslandItem* item = GetItem(c.i, c.j)) {
            // The marker is hidden while the cell still holds its reference, which is dropped
            // right after.
            item->HideEmpty();
            item->IslandEmpty.reset();
        }
}

void IslandController::HideEmptys(const IntGrid& data, int i, int j, int ni, int nj) {
    if (!islandData) return;
    for (const GridPos& t : IslandGrid::AnnexTargets(data, i, j, ni, nj, isize, jsize)) {
        // Marks the place as free in the grid but keeps the cell object, so GetItem still finds it
        // and ReflashEmpty can bring its marker back.
        IslandGrid::SetValue(*islandData, t.i, t.j, 0);
        if (IslandItem* item = GetItem(t.i, t.j)) item->HideEmpty();
    }
}

// Matches the empty markers to the given grid: a 1 hides the marker, a 0 shows it and sets the
// place to 1 in this island's own grid. Other values leave the cell alone.
void IslandController::ReflashEmpty(const IntGrid& data) {
    if (!islandData) return;
    for (int i = 0; i < IslandGrid::Rows(data); ++i)
        for (int j = 0; j < IslandGrid::Columns(data); ++j) {
            IslandItem* item = GetItem(i, j);
            if (!item) continue;
            if (IslandGrid::ValueAt(data, i, j) == 1) {
                item->HideEmpty();
            } else if (IslandGrid::ValueAt(data, i, j) == 0) {
                IslandGrid::SetValue(*islandData, i, j, 1);
                item->ShowEmpty();
            }
        }
}

// ---------------------------------------------------------------- walls and ground

void IslandController::ReflashCollider() {
    for (IslandItem* item : LiveItems()) item->ChangeCollider(IslandGrid::OwnWalls(GetIslandData(), item->data.i, item->data.j));
}

// Walls are worked out from this cell's place together with another grid, shifted by ir and jr,
// where the version above looks at this island's grid alone.
void IslandController::ReflashCollider(const IntGrid& data, int ir, int jr) {
    for (IslandItem* item : LiveItems()) item->ChangeCollider(IslandGrid::CombinedWalls(data, item->data.i, item->data.j, ir, jr));
}

void IslandController::ReflashBossFightCollider(const IntGrid& finalData, int) {
    for (const auto& w : IslandGrid::BossFightWalls(GetIslandData(), finalData))
        for (IslandItem* item : LiveItems())
            if (item->data.i == w.cell.i && item->data.j == w.cell.j) {
                item->ChangeCollider(w.walls);
                break;
            }
}

// Switches the centre and the four sides together: as ground they go to separate ground and wall
// layers, otherwise all of them share the island layer. Parts a cell lacks are skipped.
void IslandController::ChangeIslandType(bool isGround) {
    const int ground = IslandLayers::Ground(), wall = IslandLayers::WallMargin(), island = IslandLayers::Island();
    for (IslandItem* item : LiveItems()) {
        if (GameObject* c = item->Center.get()) c->setLayer(isGround ? ground : island);
        for (auto* w : {&item->Top, &item->Bottom, &item->Left, &item->Right})
            if (GameObject* o = w->get()) o->setLayer(isGround ? wall : island);
    }
}

void IslandController::CloseDynamicFinder() {
    for (IslandItem* item : LiveItems()) item->CloseDynamicFinder();
    for (const auto& s : soldiers)
        if (auto* u = dynamic_cast<IslandUnit*>(s.get())) u->CloseAStarDynamic();
}

void IslandController::OpenDynamicFinder() {
    for (IslandItem* item : LiveItems()) item->OpenDynamicFinder();
    for (const auto& s : soldiers)
        if (auto* u = dynamic_cast<IslandUnit*>(s.get())) u->OpenAStarDynamic();
}

void IslandController::CloseGroune() {
    for (IslandItem* item : LiveItems()) item->CloseGround();
}
void IslandController::OpenGround() {
    for (IslandItem* item : LiveItems()) item->OpenGround();
}

// Only ever opens nav cells and never closes any, so whatever should be blocked must be so before
// this runs.
void IslandController::MarkWalkable(engine::NavGrid& grid) const {
    // One scale factor serves both axes, which holds as long as the island is scaled evenly, as
    // SetIslandScale does.
    const float half = IslandGrid::CellSize * 0.5f * transform().lossyScale().x;
    for (IslandItem* item : LiveItems()) {
        if (!item->obstaclesOpen) continue;
        const Vec3 c = item->transform().position();
        // The slight shrink keeps a cell's edge from touching the next nav cell. With a centre at
        // 0 and a half size of 5, the span is -4.995 to 4.995, so a nav cell starting at exactly 5
        // stays untouched.
        const engine::GridCell lo = grid.WorldToCell(c - Vec3{half, 0, half} * 0.999f);
        const engine::GridCell hi = grid.WorldToCell(c + Vec3{half, 0, half} * 0.999f);
        for (int z = std::min(lo.z, hi.z); z <= std::max(lo.z, hi.z); ++z)
            for (int x = std::min(lo.x, hi.x); x <= std::max(lo.x, hi.x); ++x) grid.SetWalkable({x, z}, true);
    }
}

// ---------------------------------------------------------------- effects and looks

void IslandController::CreateDropDownEffect() {
    for (IslandItem* item : LiveItems()) {
        const CellWalls w = IslandGrid::OwnWalls(GetIslandData(), item->data.i, item->data.j);
        item->CreateDropDownEffect(w.top, w.bottom, w.left, w.right);
    }
}

void IslandController::ShowPerfectEffect() {
    if (!islandData) return;
    // All places are filled in before any walls are computed. In a single pass, cells not yet
    // reached could still read as gaps and produce edges inside the island.
    for (IslandItem* item : LiveItems()) IslandGrid::SetValue(*islandData, item->data.i, item->data.j, 1);
    for (IslandItem* item : LiveItems()) {
        const CellWalls w = IslandGrid::OwnWalls(*islandData, item->data.i, item->data.j);
        // The sides go in as left, top, right, bottom here, while CreateDropDownEffect takes top,
        // bottom, left, right. Mixing them up would compile and put effects on the wrong sides.
        item->ShowPerfectEffect(w.left, w.top, w.right, w.bottom);
    }
}

// Changes the type and the look for any new owner, but the units change sides only when the island
// goes to the player.
void IslandController::ChangeIslandBelong(IslandType type) {
    islandType = type;
    ChangeIslandMaterial(type);
    if (type == IslandType::Player) changeSoldierBelong();
}

void IslandController::ChangeIslandMaterial(IslandType type) {
    for (IslandItem* item : LiveItems()) item->ChangeIslandMaterial(type);
}

void IslandController::ResetSoldierPos() {
    for (const auto& s : soldiers)
        if (auto* u = dynamic_cast<IslandUnit*>(s.get())) u->ResetSoldierPos();
}

// ---------------------------------------------------------------- places

Vec3 IslandController::GetHeroPos() {
    if (heroPoss.empty()) {
        engine::Log::Error("岛屿" + std::to_string(id_) + "没有空余的英雄位置");
        return transform().position();
    }
    const int k = engine::Random::Range(0, static_cast<int>(heroPoss.size()));
    const Vec3 p = heroPoss[static_cast<size_t>(k)];
    // A place is removed once handed out, so no stored entry is given twice. When none are left,
    // the island's origin is returned and an error is logged.
    heroPoss.erase(heroPoss.begin() + k);
    return p;
}

// Based on the live cell with the lowest row number and measured in the island's local space, not
// in world space. Without cells it gives 0.
float IslandController::GetZMin() const {
    IslandItem* front = nullptr;
    for (IslandItem* item : LiveItems())
        if (!front || item->data.i < front->data.i) front = item;
    if (!front) {
        engine::Log::Error("岛屿" + std::to_string(id_) + "没有格子，无法取得最前一行");
        return 0;
    }
    return front->transform().localPosition().z + 5;
}

// SpawnRow picks one row from those present, then a random cell in that row is used. The cell is
// not reserved, so two calls can return the same place.
Vec3 IslandController::GetRandomIslandItemPos() const {
    const auto items = LiveItems();
    std::vector<int> rows;
    for (IslandItem* item : items) rows.push_back(item->data.i);
    const int row = IslandGrid::SpawnRow(rows);
    std::vector<IslandItem*> inRow;
    for (IslandItem* item : items)
        if (item->data.i == row) inRow.push_back(item);
    if (inRow.empty()) {
        engine::Log::Error("岛屿" + std::to_string(id_) + "没有格子，无法放置士兵");
        return transform().position();
    }
    return inRow[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inRow.size())))]->transform().position();
}

// Tries a free cell first, then any cell, and finally the island's origin when there are no cells,
// so the caller always gets a position.
Vec3 IslandController::TakeRandomCellCenter() {
    const auto items = LiveItems();
    std::vector<IslandItem*> free;
    for (IslandItem* item : items)
        if (item->IsCenterFree(false)) free.push_back(item);
    if (!free.empty()) return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]->GetCenterPos(false);
    if (items.empty()) {
        engine::Log::Error("岛屿" + std::to_string(id_) + "没有格子，士兵放在岛屿原点");
        return transform().position();
    }
    engine::Log::Error("岛屿" + std::to_string(id_) + "的士兵多于格子，有士兵与他人同格");
    IslandItem* item = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    // With every cell taken, the unit shares one, moved by up to half a unit along x and z so that
    // it does not stand exactly on the other.
    return item->transform().position() + Vec3{engine::Random::Range(-0.5f, 0.5f), 0, engine::Random::Range(-0.5f, 0.5f)};
}
