/*
 * Holds the stage's scene objects and runs the moves made with them: block entry points, the lift
 * and landing of a touched block, the merging of islands, the helicopter, the parachute and the
 * camera. Objects and timings come in through Deserialize, and the other methods skip or replace a
 * reference that is not set. Progress is passed on by events: the helicopter's arrival triggers
 * HelicopterShowFinish, and a BalanceStop event sends the camera down, which ends in
 * CameraArriveLowest. ClearScene takes away what one stage leaves behind before the next.
 */
#include "island/StageSceneCtl.h"

#include <deque>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/resources/ResourceLoadTools.h"
#include "framework/timer/TimerTools.h"
#include "island/CameraCtl.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"

QF_REGISTER_COMPONENT(StageSceneCtl);

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

Ref<StageSceneCtl> StageSceneCtl::Instance;

// Static, so callers need no instance of their own; null means there is no live controller or no
// target island.
engine::Transform* StageSceneCtl::TargetContainer() {
    StageSceneCtl* s = Instance.get();
    GameObject* t = s ? s->targetIsland.get() : nullptr;
    return t ? &t->transform() : nullptr;
}

// Each string repeats its field's name, odd spellings included. Data is looked up by these
// strings, so changing one also means changing the data that carries it.
void StageSceneCtl::Deserialize(engine::FieldReader& r) {
    r("BulletContainer", BulletContainer); r("SceneIslandContainer", SceneIslandContainer);
    r("playerIslandContainer", playerIslandContainer); r("blockIslandContainer", blockIslandContainer);
    r("TouchIslandContainer", TouchIslandContainer); r("TouchPosContainer", TouchPosContainer);
    r("TouchMove", TouchMove); r("targetIsland", targetIsland); r("moveAnimator", moveAnimator);
    r("islandCompose", islandCompose); r("IslandComposeAnimator", IslandComposeAnimator);
    r("composeIslandOld", composeIslandOld); r("composeIslandNew", composeIslandNew); r("bossIsland", bossIsland);
    r("CameraHeightPos", CameraHeightPos); r("CameraLowNormalPos", CameraLowNormalPos); r("CameraLowSpecialPos", CameraLowSpecialPos);
    r("HelicopterContainer", HelicopterContainer); r("HelicopterStartPos", HelicopterStartPos); r("HelicopterEndPos", HelicopterEndPos);
    r("ParachuteContainer", ParachuteContainer); r("ParachuteStartPos", ParachuteStartPos);
    r("InitIsLandPositionBase", InitIsLandPositionBase); r("LaterIsLandPositionBase", LaterIsLandPositionBase);
    r("isladBlockInitScale", isladBlockInitScale); r("PlanFlayTime", PlanFlayTime); r("CameraMoveTime", CameraMoveTime);
    r("ParachuteMoveTime", ParachuteMoveTime); r("FightBossIslandTime", FightBossIslandTime); r("WarningDelay", WarningDelay);
    r("SwitchCameraTime", SwitchCameraTime); r("AnnexSoldierTime", AnnexSoldierTime);
    r("InitSoldierDownTime", InitSoldierDownTime); r("InitSoldierAndIsLandDownTime", InitSoldierAndIsLandDownTime);
    r("InitSoldierAndIsLandUpTime", InitSoldierAndIsLandUpTime);
}

void StageSceneCtl::Awake() {
    Instance = Ref<StageSceneCtl>(this);
    // Both containers get the same local position, so with a common parent the player's ground and
    // the target share one origin.
    for (auto* c : {&playerIslandContainer, &targetIsland})
        if (GameObject* go = c->get()) go->transform().setLocalPosition({8.4f, 0, 8.1f});
    LoadIslandAppearPos();
}

void StageSceneCtl::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::BalanceStop, this, &StageSceneCtl::OnBalanceStop);
}

void StageSceneCtl::OnDestroy() {
    // Leaves Instance alone when another live controller has already replaced this one.
    if (Instance.get() == this || !Instance) Instance.reset();
}

// Gives the first part of a marker name. Only 2 to 6 blocks have a layout; an empty string tells
// the caller there is none.
std::string StageSceneCtl::AppearWord(int blockNum) {
    switch (blockNum) {
        case 2: return "TwoBlocksBlock";
        case 3: return "ThreeBlocksBlock";
        case 4: return "FourBlocksBlock";
        case 5: return "FiveBlocksBlock";
        case 6: return "SixBlocksBlock";
        default: return "";
    }
}

// Searches breadth first, so of several objects with the same name the one nearest this object in
// depth wins. This object itself is not tested.
GameObject* StageSceneCtl::FindDescendant(std::string_view name) const {
    std::deque<const engine::Transform*> open{&transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.front();
        open.pop_front();
        for (const auto& child : t->children()) {
            if (child->name() == name) return child.get();
            open.push_back(&child->transform());
        }
    }
    return nullptr;
}

void StageSceneCtl::LoadIslandAppearPos() {
    // Without the clear, a marker that has since been removed would keep its old position in the
    // map.
    islandApperPoses.clear();
    for (int count = 2; count <= 6; ++count) {
        const std::string word = AppearWord(count);
        for (int n = 1; n <= count; ++n)
            for (const char* end : {"Start", "End"}) {
                // For three blocks, the second one has the keys "ThreeBlocksBlock2Start" and
                // "ThreeBlocksBlock2End". A marker that is not found gets no entry, which
                // GetIslandAppearPos relies on to choose its fallback.
                const std::string key = word + std::to_string(n) + end;
                if (GameObject* marker = FindDescendant(key)) islandApperPoses[key] = marker->transform().position();
            }
    }
}

// Returns one {start, end} pair per block, in block order, or an empty list for a count without a
// layout. Markers are read again on each call, so the result follows any that moved since Awake.
std::vector<std::vector<Vec3>> StageSceneCtl::GetIslandAppearPos(int blockNum) {
    LoadIslandAppearPos();
    std::vector<std::vector<Vec3>> out;
    const std::string word = AppearWord(blockNum);
    if (word.empty()) {
        engine::Log::Error("没有" + std::to_string(blockNum) + "个岛块的出现位置");
        return out;
    }
    for (int n = 1; n <= blockNum; ++n) {
        const std::string start = word + std::to_string(n) + "Start", end = word + std::to_string(n) + "End";
        auto s = islandApperPoses.find(start), e = islandApperPoses.find(end);
        // Both markers are needed; with just one of them the block takes the fallback for its
        // start and its end.
        if (s != islandApperPoses.end() && e != islandApperPoses.end()) {
            out.push_back({s->second, e->second});
            continue;
        }
        // A scene without the marker still gets its blocks on the sea, in a column on the right.
        if (!warnedMissingPlace_) engine::Log::Error("场景缺少岛块出现点 " + start + " / " + end);
        // The flag is set after the first report, so later missing places stay out of the log.
        warnedMissingPlace_ = true;
        // The column steps 7 units along z: block 1 ends at z = -14, block 2 at -7 and block 3 at
        // 0. Each start lies 20 units lower in x and 20 higher in z, so block 1 comes from (-34,
        // 0, 6).
        const Vec3 endPos{-14.0f, 0, -14.0f + 7.0f * static_cast<float>(n - 1)};
        out.push_back({endPos + Vec3{-20, 0, 20}, endPos});
    }
    return out;
}

// The offset is stored even when there is no container to move, so islandOffset holds the last
// value asked for.
void StageSceneCtl::SetIslandOffset(Vec3 off) {
    islandOffset = off;
    if (GameObject* c = SceneIslandContainer.get()) c->transform().setPosition(off);
}

void StageSceneCtl::ClearScene() {
    SetIslandOffset(Vec3::Zero());
    // Left over when the stage ends before the camera came down, or after every landing.
    DestroyHelicopter();
    if (GameObject* p = ParachuteObj.get()) engine::Object::Destroy(p);
    ParachuteObj.reset();
}

void StageSceneCtl::PlayeTouchIslandUpAnimation(Vec3 pos, engine::Transform& child) {
    // Only x and z follow the touch; the container stays at height 0 and the animator is left to
    // play the lift.
    if (GameObject* c = TouchIslandContainer.get()) c->transform().setPosition({pos.x, 0, pos.z});
    // At once, not a frame later: a release in the very frame of the lift must find the block
    // already hanging from the lift, or the landing that follows would be undone.
    if (engine::Animator* a = moveAnimator.get()) a->SetInteger("islandType", 1);
    if (GameObject* m = TouchMove.get()) child.SetParent(&m->transform(), true);
}

void StageSceneCtl::PlayeTouchIslandDownAnimation(Vec3 pos) {
    // The islandType values used here are 0 for the reset, 1 for the lift and 2 for the landing.
    if (engine::Animator* a = moveAnimator.get()) a->SetInteger("islandType", 2);
    if (GameObject* c = TouchIslandContainer.get()) c->transform().setPosition({pos.x, 0, pos.z});
}

void StageSceneCtl::InitTouchMoveAnimation() {
    if (engine::Animator* a = moveAnimator.get()) a->SetInteger("islandType", 0);
}

// Weights each centre by its cell count, so a large island pulls the result towards itself. Nine
// cells at x = 0 and three at x = 10 give 30 / 12 = 2.5, not the midpoint 5. Null entries are
// skipped, and no cells at all gives zero instead of a division by zero.
Vec3 StageSceneCtl::WeightedCenter(const std::vector<const IslandController*>& islands) {
    Vec3 sum;
    int cells = 0;
    for (const IslandController* c : islands) {
        if (!c) continue;
        sum += c->IslandCenter() * static_cast<float>(c->IslandSize());
        cells += c->IslandSize();
    }
    return cells > 0 ? sum / static_cast<float>(cells) : Vec3::Zero();
}

void StageSceneCtl::ComposeIsland(IslandController& oldIsland, const std::vector<IslandController*>& newIslands) {
    std::vector<const IslandController*> all{&oldIsland};
    all.insert(all.end(), newIslands.begin(), newIslands.end());
    // The rig is placed before the islands are hung from it, so this move does not carry them
    // along. The trigger comes last, once old and new islands have their parents.
    if (GameObject* rig = islandCompose.get()) rig->transform().setPosition(WeightedCenter(all));
    if (GameObject* n = composeIslandNew.get())
        for (IslandController* c : newIslands)
            if (c) c->transform().SetParent(&n->transform(), true);
    if (GameObject* o = composeIslandOld.get()) oldIsland.transform().SetParent(&o->transform(), true);
    if (engine::Animator* a = IslandComposeAnimator.get()) a->SetTrigger("compose");
}

// The model loads asynchronously, so the rest runs in the callback. HelicopterShowFinish is sent
// only when the flight completes; a load that yields nothing returns early and sends no event.
void StageSceneCtl::ShowHelicopter() {
    auto arrived = engine::Delegate<void(GameObject*)>::Bind(this, "helicopter", [this](GameObject* heli) {
        if (!heli) return;
        DestroyHelicopter();  // never two in the air
        HelicopterObj = Ref<GameObject>(heli);
        if (GameObject* c = HelicopterContainer.get()) heli->transform().SetParent(&c->transform(), false);
        const Vec3 from = HelicopterStartPos ? HelicopterStartPos->transform().position() : Vec3{0, 30, -40};
        const Vec3 to = HelicopterEndPos ? HelicopterEndPos->transform().position() : Vec3{0, 8, 0};
        // Set after the parenting, so the flight starts from this world position whatever the
        // container's own pose is.
        heli->transform().setPosition(from);
        engine::Tweens::Move(heli->transform(), to, PlanFlayTime).OnComplete([] {
            EventCenter::Instance().EventTrigger(EventKey::HelicopterShowFinish);
        });
    });
    net::quillfen::ResourceLoadTools::Instance().LoadAsync<GameObject>(kHelicopterPath, arrived);
}

void StageSceneCtl::DestroyHelicopter() {
    if (GameObject* h = HelicopterObj.get()) engine::Object::Destroy(h);
    HelicopterObj.reset();
}

void StageSceneCtl::CreateParachute(Vec3 target) {
    GameObject* container = ParachuteContainer.get();
    GameObject* p = engine::Instantiate(kParachutePath, container ? &container->transform() : nullptr);
    if (!p) {
        engine::Log::Error(std::string("找不到降落伞 ") + kParachutePath);
        return;
    }
    // The previous parachute is removed only after the new one was created, so a missing prefab
    // leaves it as it was.
    if (GameObject* old = ParachuteObj.get()) engine::Object::Destroy(old);
    ParachuteObj = Ref<GameObject>(p);
    p->transform().setLocalPosition(ParachuteStartPos ? ParachuteStartPos->transform().position() : target + Vec3{0, 12, 0});
    // The tween's end holds a Ref, not the raw pointer, because ClearScene or a second parachute
    // may destroy this one before it lands.
    Ref<GameObject> chute(p);
    engine::Tweens::Move(p->transform(), target, ParachuteMoveTime).OnComplete([chute] {
        if (GameObject* c = chute.get())
            if (auto* a = c->GetComponentInChildren<engine::Animator>(true)) a->SetTrigger("open");
    });
}

void StageSceneCtl::OnBalanceStop(float) {
    CameraCtl* cam = CameraCtl::Instance.get();
    if (!cam) {
        engine::Log::Error("场景里没有舞台相机");
        return;
    }
    GameObject* blocks = blockIslandContainer.get();
    // Fewer than five blocks asks for the lowest view: four give true, five give false, and a
    // missing container also gives false.
    const bool isLowest = blocks && blocks->transform().childCount() < 5;
    Ref<StageSceneCtl> self(this);
    cam->MoveCameraToPuzzle(CameraMoveTime, engine::Action::Bind(this, "cameraLowest", [this] {
        // The state is set on arrival, before the event goes out, so listeners already see Special
        // and no helicopter.
        cameraPosType = CameraPosType::Special;
        DestroyHelicopter();
        EventCenter::Instance().EventTrigger(EventKey::CameraArriveLowest);
    }), isLowest);
}

void StageSceneCtl::SwitchCamera() {
    CameraCtl* cam = CameraCtl::Instance.get();
    if (!cam) return;
    GameObject* target = cameraPosType == CameraPosType::Normal ? CameraLowSpecialPos.get() : CameraLowNormalPos.get();
    // Flipped only after the target was picked from the old value: from Normal the camera goes to
    // CameraLowSpecialPos and the state becomes Special.
    cameraPosType = cameraPosType == CameraPosType::Normal ? CameraPosType::Special : CameraPosType::Normal;
    if (!target) return;
    engine::Transform& t = cam->transform();
    // Turning towards the origin on every update keeps the stage in view along the whole path, not
    // just at its end.
    engine::Tweens::Move(t, target->transform().position(), SwitchCameraTime).OnUpdate([&t] { t.LookAt(Vec3::Zero()); });
}

GameObject* StageSceneCtl::CreatePlayer(const IntGrid& grid) {
    GameObject* c = playerIslandContainer.get();
    // The island sits at the container's local origin, or has no parent when the container is not
    // set. A failed creation comes back as null.
    auto island = IslandCreater::Instance().CreateIsland(grid, c ? &c->transform() : nullptr, Vec3::Zero(), IslandType::Player);
    return island ? island->islandObj.get() : nullptr;
}

GameObject* StageSceneCtl::CreatePlayer(int w, int h) {
    // Makes h rows of w ones, so (3, 2) gives two rows of {1, 1, 1}. Negative sizes are raised to
    // 0 first, since the cast to size_t would turn them into huge counts.
    IntGrid grid(static_cast<size_t>(std::max(0, h)), std::vector<int>(static_cast<size_t>(std::max(0, w)), 1));
    return CreatePlayer(grid);
}
