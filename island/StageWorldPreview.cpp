/*
 * Builds a stage's islands and plays its opening as a single coroutine started with the component.
 * Islands are created first, and placing them waits until the load counter reports everything
 * loaded. The player and target pair is then centred, the loose blocks are put on their start
 * places, and after a delay they fly to their end places. The two public flags mark the end of
 * placing and the end of the flight.
 */
#include "island/StageWorldPreview.h"

#include "config/army/BlockDatas.h"
#include "config/core/ParseTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/CameraCtl.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"
#include "island/IslandLoadCounter.h"
#include "island/StageSceneCtl.h"
#include "player/StageMgr.h"

QF_REGISTER_COMPONENT(StageWorldPreview);

using engine::GameObject;
using engine::Vec3;

void StageWorldPreview::Deserialize(engine::FieldReader& reader) {
    reader("stageId", stageId);
    reader("balanceDelay", balanceDelay);
}

void StageWorldPreview::Start() { StartRoutine(Open()); }

engine::Routine StageWorldPreview::Open() {
    StageSceneCtl* scene = StageSceneCtl::Instance.get();
    const StageMapDataItem* map = StageMgr::Instance().GetStageMap(stageId);
    // Checked before anything is cleared, so a bad stage id leaves the present scene untouched.
    if (!scene || !map) {
        engine::Log::Error("无法打开关卡" + std::to_string(stageId) + "的岛屿");
        co_return;
    }
    auto container = [](const engine::Ref<GameObject>& r) { return r ? &r->transform() : nullptr; };
    IslandCreater::Instance().ClearIslandID();
    // The counter is reset before the first island is created; resetting it later would drop loads
    // already counted, and the wait below relies on it.
    IslandLoadCounter::Instance().Reset();
    scene->ClearScene();
    auto& creater = IslandCreater::Instance();
    player = creater.CreateIsland(map->initBlock, container(scene->playerIslandContainer), Vec3::Zero(), IslandType::Player);
    target = creater.CreateIsland(map->MapData, container(scene->targetIsland), Vec3::Zero(), IslandType::Target);
    for (const std::string& idText : map->blockValueArr) {
        const auto id = ParseTools::ParseInt(idText);
        const BlockData* block = id ? BlockDatas::Instance().GetBlockDataByID(*id) : nullptr;
        // A skipped id leaves no gap: five ids with one unknown give four blocks, which then use
        // the layout for four.
        if (!block) {
            engine::Log::Error("关卡" + std::to_string(stageId) + "的岛块不存在: " + idText);
            continue;
        }
        const IslandType type = block->clan == 1 ? IslandType::Resource : IslandType::Enemy;
        blocks.push_back(creater.CreateIsland(block->BlockDataList, container(scene->blockIslandContainer), Vec3::Zero(), type, block->id));
    }
    // A target of 7 cells passes true, one of 6 passes false.
    if (CameraCtl* cam = CameraCtl::Instance.get()) cam->MoveCameraToStart(IslandGrid::CellCount(map->MapData) > 6);

    co_await engine::WaitUntil{[] { return IslandLoadCounter::Instance().AllLoaded(); }};
    co_await engine::NextFrame{};  // the target's cells carry no tiles; they land with the rest

    // The middle of target and player island, weighted by size, goes to the world origin.
    IslandController* p = player->controller.get();
    IslandController* t = target->controller.get();
    if (!p || !t) co_return;
    // Islands of size 4 at x = 0 and size 12 at x = 8 have their weighted centre at x = 6, so the
    // offset is -6.
    scene->SetIslandOffset(-StageSceneCtl::WeightedCenter({p, t}));
    p->ReflashCollider();
    p->ChangeIslandType(true);
    p->SetIslandScale(1);
    t->SetEmptyInitIsland(map->initBlock);
    const auto places = scene->GetIslandAppearPos(static_cast<int>(blocks.size()));
    for (size_t k = 0; k < blocks.size(); ++k) {
        IslandController* b = blocks[k]->controller.get();
        if (!b || k >= places.size()) continue;
        b->ReflashCollider();
        b->CloseDynamicFinder();
        b->SetIslandScale(scene->isladBlockInitScale);
        // Puts the block's centre, not its pivot, on the start place: with the pivot at 2, the
        // centre at 3 and the place at 10, the pivot goes to 9. The scale is set first so that the
        // centre read here belongs to the scaled block.
        b->transform().setPosition(b->transform().position() + places[k][0] - b->IslandCenter());
    }
    islandsLoaded = true;
    scene->ShowHelicopter();

    co_await engine::WaitSeconds{balanceDelay};
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::BalanceStop, 5.0f);
    scene->CreateParachute(p->IslandCenter());
    // One duration serves both the tweens and the wait after them, so the arrival flag is not
    // raised early; the default camera time of 1 gives 2 seconds.
    const float flight = scene->CameraMoveTime + 1;
    for (size_t k = 0; k < blocks.size(); ++k) {
        IslandController* b = blocks[k]->controller.get();
        if (!b || k >= places.size()) continue;
        const Vec3 end = b->transform().position() + places[k][1] - b->IslandCenter();
        // Stores the resting place before the tween starts, because the transform holds in-between
        // positions during the flight.
        blocks[k]->initPos = end;
        engine::Tweens::Move(b->transform(), end, flight);
    }
    co_await engine::WaitSeconds{flight};
    blocksArrived = true;
}
