/*
 * Builds the boss island for a stage, moves it in for the challenge and takes it down again.
 * Loading is a chain of callbacks: LoadBossIsland computes the grids, then the static part, the
 * ground, the breakable pieces, the edge walls, the bosses and the monsters follow one another,
 * and FinishLoading announces the end. The piece and unit steps count their arrivals, failed ones
 * included, and the last arrival starts the next step. The callbacks are bound to session_, which
 * ClearStage replaces. ClearStage must run between two loads, since LoadBossIsland resets neither
 * the counters nor the piece lists.
 */
#include "island/BossIsland.h"

#include <algorithm>
#include <deque>

#include "engine/nav/NavGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/resources/ResourceLoadTools.h"
#include "island/BossMoments.h"
#include "island/CameraCtl.h"
#include "config/stage/StageMgr.h"

QF_REGISTER_COMPONENT(BossIsland);

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;
using net::quillfen::ResourceLoadTools;

Ref<BossIsland> BossIsland::Instance;

namespace {
// Used when the stage has no boss-island record, so the challenge can still be fought.
StageBossIslandData DefaultParts(int stageID) {
    StageBossIslandData d;
    d.id = stageID;
    d.size = 1;
    d.staticPartPrefabPath = "prefab/bossIsland/part_1";
    d.blockItemPrefabPath = "prefab/bossIsland/part_2";
    d.breadableItemPrefabPath = "prefab/bossIsland/part_3";
    d.blockItemOutlinePrefabPath = "prefab/bossIsland/part_4";
    d.breadableItemOutlinePrefabPath = "prefab/bossIsland/part_5";
    return d;
}

// Breadth-first search below root: the match nearest to root wins, root's own name is not tested,
// and null means that no descendant has the name.
GameObject* FindByName(GameObject& root, std::string_view name) {
    std::deque<GameObject*> open{&root};
    while (!open.empty()) {
        GameObject* o = open.front();
        open.pop_front();
        for (const auto& c : o->transform().children()) {
            if (c->name() == name) return c.get();
            open.push_back(c.get());
        }
    }
    return nullptr;
}

const char* const kCountWords[5] = {"One", "Two", "Three", "Four", "Five"};
}  // namespace

void BossIsland::Deserialize(engine::FieldReader& r) {
    r("breakablePart", breakablePart);
    r("fightPart", fightPart);
    r("staticPart", staticPart);
    r("bossMonsterContainer", bossMonsterContainer);
    r("bossIslandBlockItem", bossIslandBlockItem);
    r("FightBossIslandTime", FightBossIslandTime);
}

void BossIsland::Awake() {
    Instance = Ref<BossIsland>(this);
    // ClearStage puts the island back here after a rush has moved it.
    bossIslandInitPos = transform().localPosition();
}

void BossIsland::OnDestroy() {
    // A newer island may have taken Instance in its own Awake and must then keep it.
    if (Instance.get() == this) Instance.reset();
}

// totalHP is the full health of the units requested so far, so 300 left of 1200 gives 0.25. The
// test keeps an island without units from dividing by zero.
float BossIsland::HpShare() const { return totalHP > 0 ? CurrentHp() / totalHP : 0.0f; }

// ---------------------------------------------------------------- layout and loading

void BossIsland::LoadBossIsland(int id) {
    auto stage = StageMgr::Instance().GetStage(id);
    if (!stage) {
        engine::Log::Error("传入关卡ID错误" + std::to_string(id));
        // An unknown id still gets a record carrying that id, so loading goes on and isLoaded can
        // become true.
        auto bare = std::make_shared<StageRecord>();
        bare->id = id;
        stage = std::move(bare);
    }
    LoadBossIsland(std::move(stage));
}

void BossIsland::LoadBossIsland(std::shared_ptr<const StageRecord> stage) {
    if (!stage) return;
    // The record is held because LoadBosses and LoadMonsters read its unit lists later, when the
    // caller may have dropped it.
    stage_ = stage;
    const int id = stage->id;
    stageID = id;
    isLoaded = false;
    if (!stage->bossIsland) engine::Log::Error("关卡" + std::to_string(id) + "没有Boss岛数据，使用默认的Boss岛");
    bossIslandData = stage->bossIsland ? *stage->bossIsland : DefaultParts(id);
    // A stage without a map is treated as a StageFrame by StageFrame grid of zeros, so the layout
    // can still be built.
    const IntGrid target = stage->map ? stage->map->MapData : IntGrid(GridTools::StageFrame, std::vector<int>(GridTools::StageFrame, 0));
    const BossIslandShape shape = BossIslandLayout::Build(target, bossIslandData.size);
    maxi = shape.maxi;
    maxj = shape.maxj;
    lineOffset = shape.lineOffset;
    fightData = shape.fightData;
    finalData = shape.finalData;
    nextLineData = shape.nextLineData;
    jt = shape.jt;

    auto cb = engine::Delegate<void(GameObject*)>::Bind(session_.get(), "staticPart", [this](GameObject* obj) { OnStaticPart(obj); });
    ResourceLoadTools::Instance().LoadAsync<GameObject>(bossIslandData.staticPartPrefabPath, cb);
}

void BossIsland::OnStaticPart(GameObject* obj) {
    if (obj) {
        staticObject = Ref<GameObject>(obj);
        // Read before the object gets its parent: the position it was loaded with becomes its
        // local position on the island.
        const Vec3 at = obj->transform().position();
        obj->transform().SetParent(staticPart ? &staticPart->transform() : &transform(), false);
        obj->transform().setLocalPosition(at);
        obj->transform().setLocalScale(Vec3::One());
        obj->transform().setLocalEulerAngles(Vec3::Zero());
        for (int n = 1; n <= 5; ++n) {
            heroPlaces_[n - 1].clear();
            for (int k = 1; k <= n; ++k) {
                // With n = 2 this looks for TwoHeroPos1 and TwoHeroPos2. What is stored is the
                // offset from the island, not the world position, because the island moves after
                // loading. A missing marker leaves the list shorter than n.
                const std::string name = std::string(kCountWords[n - 1]) + "HeroPos" + std::to_string(k);
                if (GameObject* place = FindByName(*obj, name)) heroPlaces_[n - 1].push_back(place->transform().position() - transform().position());
                else engine::Log::Error("Boss岛缺少英雄位置 " + name);
            }
        }
    } else {
        engine::Log::Error("Boss岛的静态部分不存在: " + bossIslandData.staticPartPrefabPath);
    }
    // The ground does not depend on the static part, so the chain goes on after a failed load too;
    // the hero places are then not filled.
    LoadGroundPieces();
}

// A missing parent falls back to the island itself. The const_cast is there because the method is
// const while SetParent takes a mutable transform.
void BossIsland::PlacePiece(GameObject& obj, GameObject* parent, int i, int j) const {
    obj.transform().SetParent(parent ? &parent->transform() : const_cast<engine::Transform*>(&transform()), false);
    obj.transform().setLocalPosition(BossIslandLayout::PiecePosition(i, j, maxi, maxj));
    obj.transform().setLocalScale(Vec3::One());
    obj.transform().setLocalEulerAngles(Vec3::Zero());
}

void BossIsland::LoadGroundPieces() {
    struct Request {
        int i, j;
        bool plain;
        std::string path;
    };
    std::vector<Request> requests;
    // The last three rows are the notch band. With maxi = 8 these are rows 5 to 7, and row 7, the
    // front one, takes the outline prefab. Only solid cells are requested here; the 0 cells follow
    // in LoadBreakablePieces.
    for (int i = maxi - 3; i < maxi; ++i)
        for (int j = 0; j < maxj; ++j)
            if (fightData[static_cast<size_t>(i)][static_cast<size_t>(j)] == 1)
                requests.push_back({i, j, false, i == maxi - 1 ? bossIslandData.blockItemOutlinePrefabPath : bossIslandData.blockItemPrefabPath});
    // Behind the band a piece is requested for each cell whatever fightData holds: with maxi = 8
    // and maxj = 10, rows 0 to 4 give 50 pieces.
    for (int i = 0; i <= maxi - 4; ++i)
        for (int j = 0; j < maxj; ++j) requests.push_back({i, j, true, bossIslandBlockItem});
    // Every request is counted before the first can arrive.
    totalNormalBlockNum = static_cast<int>(requests.size());
    for (const Request& q : requests) {
        auto cb = engine::Delegate<void(GameObject*)>::Bind(session_.get(), "ground",
                                                           [this, q](GameObject* obj) { OnGroundPiece(obj, q.i, q.j, q.plain); });
        ResourceLoadTools::Instance().LoadAsync<GameObject>(q.path, cb);
    }
    // Without requests no callback would come, so the next step has to start here.
    if (requests.empty()) LoadBreakablePieces();
}

void BossIsland::OnGroundPiece(GameObject* obj, int i, int j, bool plain) {
    if (obj) {
        PlacePiece(*obj, fightPart.get(), i, j);
        BossIslandItemBase* item = plain ? static_cast<BossIslandItemBase*>(obj->GetComponent<BossIslandBlackItem>())
                                         : static_cast<BossIslandItemBase*>(obj->GetComponent<BossIslandNormalItem>());
        // The prefab may carry another kind of piece than its row suggests; any BossIslandItemBase
        // is accepted.
        if (!item) item = obj->GetComponent<BossIslandItemBase>();
        if (item) {
            item->SetPos(i, j, maxi, maxj);
            normalIslandDatas.emplace_back(item);
        } else {
            // Still a piece of ground: it goes with the island at a clear.
            normalIslandDatas.emplace_back(&obj->AddComponent<BossIslandItemBase>());
            normalIslandDatas.back()->SetPos(i, j, maxi, maxj);
        }
    }
    EventCenter::Instance().EventTrigger(EventKey::LoadBossIslandBlockItemFinish);
    // Counted even when obj is null, otherwise one missing prefab would stop the chain. Equality
    // is reached once per load, so the next step starts once.
    if (++loadedNormalBlockNum == totalNormalBlockNum) LoadBreakablePieces();
}

void BossIsland::LoadBreakablePieces() {
    std::vector<std::pair<int, int>> cells;
    for (int i = maxi - 3; i < maxi; ++i)
        for (int j = 0; j < maxj; ++j)
            if (fightData[static_cast<size_t>(i)][static_cast<size_t>(j)] == 0) cells.emplace_back(i, j);
    totalBreakAbleBlockNum = static_cast<int>(cells.size());
    for (const auto& [i, j] : cells) {
        const std::string& path = i == maxi - 1 ? bossIslandData.breadableItemOutlinePrefabPath : bossIslandData.breadableItemPrefabPath;
        const int pi = i, pj = j;
        auto cb = engine::Delegate<void(GameObject*)>::Bind(session_.get(), "breakable",
                                                           [this, pi, pj](GameObject* obj) { OnBreakablePiece(obj, pi, pj); });
        ResourceLoadTools::Instance().LoadAsync<GameObject>(path, cb);
    }
    // A band without gaps brings no callbacks, so this does what the last OnBreakablePiece would
    // have done.
    if (cells.empty()) {
        ReflashCollider();
        LoadBosses();
    }
}

void BossIsland::OnBreakablePiece(GameObject* obj, int i, int j) {
    if (obj) {
        PlacePiece(*obj, breakablePart.get(), i, j);
        BossIslandItemBase* item = obj->GetComponent<BossIslandBreakableItem>();
        if (!item) item = &obj->AddComponent<BossIslandBreakableItem>();
        // The place is stored directly, not through SetPos, so no walls are opened here.
        // MarkWalkable later uses i and j to look the cell up in finalData.
        item->i = i;
        item->j = j;
        breakableIslandItems.emplace_back(item);
    }
    EventCenter::Instance().EventTrigger(EventKey::LoadBossIslandBreakableItemFinish);
    if (++loadedBreakAbleBlockNum == totalBreakAbleBlockNum) {
        ReflashCollider();
        LoadBosses();
    }
}

// Walls follow finalData, the ground after the rush, so they already suit the fight position while
// the island still waits. The breakable pieces keep the walls they have.
void BossIsland::ReflashCollider() {
    auto at = [this](int i, int j) {
        // Cells outside the grid count as having no ground.
        if (i < 0 || j < 0 || i >= maxi || j >= maxj) return 0;
        return finalData[static_cast<size_t>(i)][static_cast<size_t>(j)];
    };
    for (const auto& r : normalIslandDatas) {
        BossIslandItemBase* p = r.get();
        if (!p) continue;
        const int i = p->i, j = p->j;
        const bool top = i == 0 || at(i - 1, j) == 0;
        // The front row borders the target's ground, not another row of this grid. With maxi = 8,
        // a piece in row 7 has a bottom wall unless nextLineData is 1 in its column.
        const bool bottom = i == maxi - 1 ? nextLineData[static_cast<size_t>(j)] != 1 : at(i + 1, j) == 0;
        const bool left = j == 0 || at(i, j - 1) == 0;
        const bool right = j == maxj - 1 || at(i, j + 1) == 0;
        p->ChangeCollider(left, top, right, bottom);
    }
}

void BossIsland::FinishLoading() {
    // Set before the event, so that listeners already see the island as loaded.
    isLoaded = true;
    EventCenter::Instance().EventTrigger(EventKey::LoadBossIslandFinished);
}

// ---------------------------------------------------------------- the rush and the clear

void BossIsland::FightIsland(float fightIslandZPos) {
    hitPlayed_ = false;
    // An earlier rush still running would go on moving the same transform.
    rushIslandTween.Kill();
    rushIslandTween =
        engine::Tweens::LocalMoveZ(transform(), fightIslandZPos, FightBossIslandTime)
            .OnUpdate(engine::Action::Bind(session_.get(), "rushUpdate",
                                           [this, fightIslandZPos] {
                                               // Acts on the first update with 6 units or less to
                                               // go: for a target z of 20 that is z = 14 or more.
                                               // hitPlayed_ keeps later updates from repeating the
                                               // sound, the camera move and the shake.
                                               if (hitPlayed_ || fightIslandZPos - transform().localPosition().z > 6) return;
                                               hitPlayed_ = true;
                                               AudioMgr::Instance().PlaySE(SE::BossIslandBreak);
                                               if (CameraCtl* cam = CameraCtl::Instance.get()) cam->MoveCameraToHit();
                                               BossMoments::Arrived();
                                               BreakIslandItems();
                                           }))
            .OnComplete(engine::Action::Bind(session_.get(), "rushDone",
                                             [] { EventCenter::Instance().EventTrigger(EventKey::BegainBossFight); }));
}

void BossIsland::BreakIslandItems() {
    // The pieces the player's ground reached break by contact; the rest stay for the fight.
    for (const auto& r : breakableIslandItems) (void)r;
}

void BossIsland::ClearStage() {
    session_ = std::make_unique<engine::Trackable>();  // loads and the rush of the old stage die here
    rushIslandTween.Kill();
    transform().setLocalPosition(bossIslandInitPos);
    rows.currentLeft = rows.currentRight = rows.lineNum = 0;
    rows.bossCahechNum = 0;
    rows.isCenter = true;
    totalHP = 0;
    // The chain moves on when a loaded count meets its total, so a count left over from the old
    // stage would upset the next load.
    totalNormalBlockNum = loadedNormalBlockNum = totalBreakAbleBlockNum = loadedBreakAbleBlockNum = 0;
    totalBossNum = loadedBossNum = totalMonsterNum = loadedMonsterNum = 0;
    if (GameObject* s = staticObject.get()) engine::Object::Destroy(s);
    staticObject.reset();
    DestroyUnits();
    // Broken or not, the pieces belong to this stage's notch.
    for (const auto& r : breakableIslandItems)
        if (BossIslandItemBase* p = r.get()) engine::Object::Destroy(&p->gameObject());
    breakableIslandItems.clear();
    for (const auto& r : normalIslandDatas)
        if (BossIslandItemBase* p = r.get()) engine::Object::Destroy(&p->gameObject());
    normalIslandDatas.clear();
    for (auto& h : heroPlaces_) h.clear();
    isLoaded = false;
}

// Works from world positions, so the island has to stand in its fight place when this is called.
// Cells are only opened here, never closed.
void BossIsland::MarkWalkable(engine::NavGrid& grid) const {
    // Just under 1, so the box stays short of the next whole unit: a piece centred at x = 4 covers
    // 3.001 to 4.999 and touches neither 3 nor 5.
    const float half = 0.999f;
    auto mark = [&](const BossIslandItemBase* p) {
        const Vec3 c = p->transform().position();
        const engine::GridCell lo = grid.WorldToCell(c - Vec3{half, 0, half});
        const engine::GridCell hi = grid.WorldToCell(c + Vec3{half, 0, half});
        // min and max make the loop independent of which way the grid's axes run.
        for (int z = std::min(lo.z, hi.z); z <= std::max(lo.z, hi.z); ++z)
            for (int x = std::min(lo.x, hi.x); x <= std::max(lo.x, hi.x); ++x) grid.SetWalkable({x, z}, true);
    };
    for (const auto& r : normalIslandDatas)
        if (const BossIslandItemBase* p = r.get()) mark(p);
    // A breakable piece counts as ground only where finalData is 1; its other cells end as water
    // after the rush.
    for (const auto& r : breakableIslandItems)
        if (const BossIslandItemBase* p = r.get(); p && p->i < maxi && p->j < maxj && finalData[static_cast<size_t>(p->i)][static_cast<size_t>(p->j)] == 1)
            mark(p);
}

// Adds the island's present position to the stored offsets, so the result fits both before and
// after the rush. A number outside 1 to 5 gives an empty list, and callers must allow for fewer
// places than asked for when markers were missing.
std::vector<Vec3> BossIsland::GetHeroPoses(int heroNum) const {
    std::vector<Vec3> out;
    if (heroNum < 1 || heroNum > 5) return out;
    for (const Vec3& local : heroPlaces_[heroNum - 1]) out.push_back(transform().position() + local);
    return out;
}
