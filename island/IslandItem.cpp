/*
 * Builds one island cell and keeps its appearance and places up to date. Init sets the cell up for
 * its island type: some types get four quarter tiles, others only markers, and several lose their
 * colliders or wave rim. Later calls swap single tiles, toggle markers and walls, or spawn edge
 * effects. Tile placing, renaming and recolouring share one slot order (lt, rt, rb, lb), and the
 * stand places share the isPosUsed map, which Init must fill before anyone asks for a spot.
 */
#include "island/IslandItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavObstacle.h"
#include "engine/render/Renderer.h"
#include "framework/resources/ResourceLoadTools.h"
#include "island/IslandLoadCounter.h"
#include "island/IslandMateralTools.h"
#include "island/StageSceneCtl.h"
#include "island/TagMgr.h"

QF_REGISTER_COMPONENT(IslandItem);

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

void IslandItem::Deserialize(engine::FieldReader& r) {
    r("lb", lb); r("lt", lt); r("rb", rb); r("rt", rt);
    r("Top", Top); r("Bottom", Bottom); r("Left", Left); r("Right", Right); r("Center", Center);
    r("WaveTransform", WaveTransform); r("IslandEmpty", IslandEmpty); r("IslandMustToBe", IslandMustToBe);
    r("IslandPos", IslandPos); r("RightPosContainer", RightPosContainer); r("IslandCompose", IslandCompose);
    r("obstacles", obstacles);
}

// The flag is stored even when the obstacle list is empty or holds dead references, so it reflects
// the last request and not the state of the components.
void IslandItem::SetObstacles(bool open) {
    obstaclesOpen = open;
    for (const auto& o : obstacles)
        if (engine::NavObstacle* obstacle = o.get()) obstacle->setEnabled(open);
}

// An empty reference is skipped quietly. Init and DestroyCollider reset what they destroy, so
// later marker, wall and wave calls on such a cell simply do nothing.
void IslandItem::SetActive(const Ref<GameObject>& o, bool active) {
    if (GameObject* go = o.get()) go->SetActive(active);
}

void IslandItem::Init(const IslandItemData& itemData, bool isAsync) {
    // Every place starts free again, so calling Init on an occupied cell forgets who was standing
    // there.
    isPosUsed.clear();
    for (auto p : {::IslandPos::lt, ::IslandPos::lb, ::IslandPos::rt, ::IslandPos::rb, ::IslandPos::center, ::IslandPos::airCenter})
        isPosUsed[p] = true;
    data = itemData;
    auto destroy = [](Ref<GameObject>& o) {
        if (GameObject* go = o.get()) engine::Object::Destroy(go);
        o.reset();
    };
    auto destroyColliders = [&] {
        for (auto* o : {&Top, &Bottom, &Left, &Right, &Center}) destroy(*o);
    };
    switch (data.type) {
        case IslandType::Player: CreateInitIsland(isAsync); break;
        case IslandType::Enemy:
        case IslandType::Resource:
        case IslandType::Block:
            gameObject().setTag(TagMgr::BlockIsland);
            CreateInitIsland(isAsync);
            break;
        // A target cell gets no tiles, so its four renderer references stay empty and
        // ChangeIslandMaterial has nothing to recolour.
        case IslandType::Target:
            ShowEmpty();
            destroy(WaveTransform);
            destroyColliders();
            break;
        case IslandType::TouchIslandResource:
        case IslandType::TouchIslandEnemy:
            CreateInitIsland(isAsync);
            SetActive(IslandEmpty, false);
            SetActive(IslandMustToBe, false);
            SetActive(IslandPos, false);
            destroy(WaveTransform);
            break;
        case IslandType::TouchPosIsland:
            SetActive(IslandEmpty, false);
            SetActive(IslandMustToBe, false);
            SetActive(IslandPos, false);
            destroyColliders();
            destroy(WaveTransform);
            break;
        // The request for asynchronous loading is ignored here: the tiles exist as soon as Init
        // returns.
        case IslandType::MapMaker:
            CreateInitIsland(false);
            SetActive(IslandEmpty, false);
            SetActive(IslandMustToBe, false);
            SetActive(IslandPos, false);
            break;
        default: break;
    }
}

// The slot number indexes both Anchors() and the renderer list below, so the two must keep the
// order lt, rt, rb, lb; slot 2, for example, is rb in both. A null tile changes nothing. Without
// an anchor the tile hangs directly under the cell.
void IslandItem::PlaceTile(int slot, GameObject* tile, const std::shared_ptr<engine::Material>& material, bool keepTemplateMaterial) {
    if (!tile) return;
    const auto anchors = Anchors();
    GameObject* anchor = anchors[static_cast<size_t>(slot)].get();
    tile->transform().SetParent(anchor ? &anchor->transform() : &transform(), false);
    tile->transform().setLocalPosition(Vec3::Zero());
    engine::Renderer* renderer = tile->GetComponentInChildren<engine::Renderer>(true);
    if (renderer && !keepTemplateMaterial && material) renderer->setSharedMaterial(material);
    Ref<engine::Renderer>* slots[4] = {&ltRender, &rtRender, &rbRender, &lbRender};
    *slots[slot] = Ref<engine::Renderer>(renderer);
}

void IslandItem::CreateInitIsland(bool isAsync) {
    SetActive(IslandEmpty, false);
    const auto material = IslandMateralTools::Instance().GetIslandMaterial(data.type);
    const auto names = TileNames(data);
    if (isAsync && data.type != IslandType::MapMaker) {
        // The four tiles were counted when the cell itself was requested (IslandController), so
        // the stage cannot see "all loaded" while cells are still on their way.
        for (int slot = 0; slot < 4; ++slot) {
            const std::string path = islandItemBasePath + names[static_cast<size_t>(slot)];
            // Arrive follows PlaceTile even when the tile is null, because PlaceTile just returns
            // then; a missing template therefore cannot hold the load count open.
            auto cb = engine::Delegate<void(GameObject*)>::Bind(this, "tile" + std::to_string(slot), [this, slot, material](GameObject* tile) {
                PlaceTile(slot, tile, material, false);
                IslandLoadCounter::Instance().Arrive();
            });
            net::quillfen::ResourceLoadTools::Instance().LoadAsync<GameObject>(path, cb);
        }
        return;
    }
    // Nothing is reported to IslandLoadCounter on this path; a missing template is logged and the
    // remaining corners are still built.
    for (int slot = 0; slot < 4; ++slot) {
        GameObject* tile = engine::Instantiate(islandItemBasePath + names[static_cast<size_t>(slot)], &transform());
        if (!tile) engine::Log::Error("找不到岛块模型 " + islandItemBasePath + names[static_cast<size_t>(slot)]);
        PlaceTile(slot, tile, material, false);
    }
}

// Only a Player cell swaps tiles, and only in the slots whose template name changed. If a new
// neighbour alters just rt and rb, slots 1 and 2 are rebuilt while lt and lb keep their objects.
// Other types only take over the new record.
void IslandItem::UpdateItem(const IslandItemData& newData) {
    if (data.type == IslandType::Target) ShowEmpty();
    if (data.type == IslandType::Player) {
        HideEmpty();
        const auto oldNames = TileNames(data), newNames = TileNames(newData);
        const auto anchors = Anchors();
        // A replaced tile takes the cell's look, so a changed cell never shows an untinted corner.
        const auto material = IslandMateralTools::Instance().GetIslandMaterial(data.type);
        for (int slot = 0; slot < 4; ++slot) {
            if (oldNames[static_cast<size_t>(slot)] == newNames[static_cast<size_t>(slot)]) continue;
            // The old tile has to go before PlaceTile runs: the new one is hung under the same
            // anchor, and clearing afterwards would destroy it too.
            if (GameObject* anchor = anchors[static_cast<size_t>(slot)].get())
                for (const auto& child : anchor->transform().children()) engine::Object::Destroy(child.get());
            GameObject* tile = engine::Instantiate(islandItemBasePath + newNames[static_cast<size_t>(slot)], &transform());
            PlaceTile(slot, tile, material, false);
        }
    }
    // The cell keeps its own type: a second change must not treat a target cell as ground.
    const IslandType keep = data.type;
    data = newData;
    data.type = keep;
}

// This and ChangeToEmpty keep the two markers exclusive. HideEmpty and ShowEmpty touch only
// IslandEmpty and leave a must-be marker as it is.
void IslandItem::ChangeToMusetTobe() {
    SetActive(IslandMustToBe, true);
    SetActive(IslandEmpty, false);
}

void IslandItem::ChangeToEmpty() {
    SetActive(IslandMustToBe, false);
    SetActive(IslandEmpty, true);
}

void IslandItem::HideEmpty() { SetActive(IslandEmpty, false); }
void IslandItem::ShowEmpty() { SetActive(IslandEmpty, true); }

// The allowed and not-allowed marks are the same IslandPos object with a different material, so
// the last call wins and HideIslandPos removes either.
void IslandItem::ShowAllowIslandPos() {
    SetActive(IslandPos, true);
    if (GameObject* go = IslandPos.get())
        if (auto* r = go->GetComponentInChildren<engine::Renderer>(true)) r->setSharedMaterial(IslandMateralTools::Instance().allowMaterial);
}

void IslandItem::ShowNotAllowIslandPos() {
    SetActive(IslandPos, true);
    if (GameObject* go = IslandPos.get())
        if (auto* r = go->GetComponentInChildren<engine::Renderer>(true)) r->setSharedMaterial(IslandMateralTools::Instance().notAllowMaterial);
}

void IslandItem::HideIslandPos() { SetActive(IslandPos, false); }

void IslandItem::ShowCorrectPos() {
    GameObject* parent = RightPosContainer.get();
    GameObject* effect = IslandMateralTools::Instance().GetCorrectPosObject(parent ? &parent->transform() : &transform());
    if (effect) {
        effect->transform().setLocalPosition(Vec3::Zero());
        effect->transform().setLocalScale(Vec3::One());
    }
    correctPosObj = Ref<GameObject>(effect);
    isShowCorrectPosEffect = true;
    // Arms the sweep in Update, which waits until the effect is hidden and then clears whatever is
    // left in the container.
    sweepRightPos_ = true;
}

void IslandItem::HideCorrectPos() {
    if (GameObject* go = correctPosObj.get()) engine::Object::Destroy(go);
    correctPosObj.reset();
    isShowCorrectPosEffect = false;
}

// Clean-up takes at least two looks: one destroys the children found, and only a later one that
// finds the container empty or missing switches the sweep off. While the effect is shown nothing
// is touched.
void IslandItem::Update() {
    if (isShowCorrectPosEffect || !sweepRightPos_) return;
    GameObject* c = RightPosContainer.get();
    if (!c || c->transform().children().empty()) {
        sweepRightPos_ = false;
        return;
    }
    for (const auto& child : c->transform().children()) engine::Object::Destroy(child.get());
}

void IslandItem::DestroyCollider() {
    for (auto* o : {&Top, &Bottom, &Left, &Right, &Center}) {
        if (GameObject* go = o->get()) engine::Object::Destroy(go);
        o->reset();
    }
}

Vec3 IslandItem::GetHeroPos() const { return transform().position(); }

bool IslandItem::IsCenterFree(bool isAir) const {
    auto it = isPosUsed.find(isAir ? ::IslandPos::airCenter : ::IslandPos::center);
    return it != isPosUsed.end() && it->second;
}

// Ground and air centres are booked separately, so one unit of each kind can receive the same
// position. A second request of the same kind gets TakenPosition(), which callers must check for;
// IsCenterFree asks without booking.
Vec3 IslandItem::GetCenterPos(bool isAir) {
    const ::IslandPos place = isAir ? ::IslandPos::airCenter : ::IslandPos::center;
    auto it = isPosUsed.find(place);
    if (it == isPosUsed.end() || !it->second) return TakenPosition();
    it->second = false;
    return transform().position();
}

namespace {
// Corner stand places in cell space: left is +x, top is -z.
Vec3 CornerOffset(::IslandPos p) {
    switch (p) {
        case ::IslandPos::lt: return {0.5f, 0, -0.5f};
        case ::IslandPos::lb: return {0.5f, 0, 0.5f};
        case ::IslandPos::rt: return {-0.5f, 0, -0.5f};
        case ::IslandPos::rb: return {-0.5f, 0, 0.5f};
        default: return {};
    }
}
}  // namespace

// Corners fill the left side first, which keeps the right pair whole for GetTwoSolderPos as long
// as possible.
Vec3 IslandItem::GetOneSoldierPos() {
    for (auto p : {::IslandPos::lt, ::IslandPos::lb, ::IslandPos::rt, ::IslandPos::rb}) {
        auto it = isPosUsed.find(p);
        if (it == isPosUsed.end() || !it->second) continue;
        it->second = false;
        return transform().TransformPoint(CornerOffset(p));
    }
    return TakenPosition();
}

// The left pair gives local (0.5, 0, 0), the midpoint of (0.5, 0, -0.5) and (0.5, 0, 0.5). Both
// corners of a pair must be free: after three single bookings only rb remains, and this returns
// TakenPosition() although a corner is open.
Vec3 IslandItem::GetTwoSolderPos() {
    const std::pair<::IslandPos, ::IslandPos> pairs[] = {{::IslandPos::lt, ::IslandPos::lb}, {::IslandPos::rt, ::IslandPos::rb}};
    for (const auto& [a, b] : pairs) {
        auto ia = isPosUsed.find(a), ib = isPosUsed.find(b);
        if (ia == isPosUsed.end() || ib == isPosUsed.end() || !ia->second || !ib->second) continue;
        ia->second = ib->second = false;
        return transform().TransformPoint((CornerOffset(a) + CornerOffset(b)) * 0.5f);
    }
    return TakenPosition();
}

void IslandItem::ChangeCollider(bool top, bool bottom, bool left, bool right) {
    SetActive(Top, top);
    SetActive(Bottom, bottom);
    SetActive(Left, left);
    SetActive(Right, right);
}

// Read back from the live objects, so a destroyed collider counts as no wall, and OpenGround or
// CloseGround shows up in the bottom value.
CellWalls IslandItem::walls() const {
    auto on = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
    return {on(Top), on(Bottom), on(Left), on(Right)};
}

// Spawns one effect per open side, turned by yaw from the bottom side at 0 degrees. A missing
// template ends the loop, since the other sides would load the same path.
void IslandItem::CreateItemEffect(const std::string& path, bool left, bool top, bool right, bool bottom) {
    const std::pair<bool, float> sides[] = {{top, 180.0f}, {bottom, 0.0f}, {left, 90.0f}, {right, -90.0f}};
    for (const auto& [open, yaw] : sides) {
        if (!open) continue;
        GameObject* effect = engine::Instantiate(path, &transform());
        if (!effect) {
            engine::Log::Error("找不到特效 " + path);
            return;
        }
        effect->transform().setLocalPosition(Vec3::Zero());
        effect->transform().setLocalScale(Vec3::One());
        effect->transform().setLocalEulerAngles({0, yaw, 0});
        // The local pose is set while the effect is still under the cell; moving it afterwards
        // keeps its world pose, so it no longer follows the cell. The height is then set to world
        // 0, whatever height the cell has.
        if (engine::Transform* container = StageSceneCtl::TargetContainer()) effect->transform().SetParent(container, true);
        Vec3 p = effect->transform().position();
        p.y = 0;
        effect->transform().setPosition(p);
    }
}

// The sides are passed on in another order: this takes top, bottom, left, right, while
// CreateItemEffect and ShowPerfectEffect take left, top, right, bottom. All are bools, so the
// compiler will not catch a mix-up.
void IslandItem::CreateDropDownEffect(bool top, bool bottom, bool left, bool right) {
    CreateItemEffect("prefab/Effect/dropDownEffect", left, top, right, bottom);
}

void IslandItem::ShowPerfectEffect(bool left, bool top, bool right, bool bottom) {
    CreateItemEffect("prefab/Effect/completeEffect", left, top, right, bottom);
}

// With no material for the type the present look stays. Corners whose tile has not been placed
// have no renderer yet and are skipped.
void IslandItem::ChangeIslandMaterial(IslandType type) {
    const auto material = IslandMateralTools::Instance().GetIslandMaterial(type);
    if (!material) return;
    for (auto* r : {&ltRender, &rtRender, &rbRender, &lbRender})
        if (engine::Renderer* renderer = r->get()) renderer->setSharedMaterial(material);
}

// Ground here means the Bottom collider alone; the next ChangeCollider call overwrites the
// setting.
void IslandItem::OpenGround() { SetActive(Bottom, true); }
void IslandItem::CloseGround() { SetActive(Bottom, false); }
void IslandItem::SetWaveShown(bool shown) { SetActive(WaveTransform, shown); }
