#pragma once
// The island that carries the stage's bosses and monsters. It waits out of sight, and for the
// boss challenge rushes in so that its last three rows overlap the front of the player's finished
// island; the notch there is filled with pieces that break when the player's ground reaches them.
// Loads are bound to the stage they were asked for: a clear drops whatever arrives later.
#include <memory>
#include <vector>

#include "config/army/IslandUnitData.h"
#include "config/stage/StageBossIslandData.h"
#include "config/stage/StageRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tween.h"
#include "island/BossIslandItem.h"
#include "island/BossIslandLayout.h"

namespace engine {
class NavGrid;
}

class BossIsland : public engine::Component {
public:
    static engine::Ref<BossIsland> Instance;

    engine::Ref<engine::GameObject> breakablePart, fightPart, staticPart, bossMonsterContainer;
    IntGrid fightData, finalData;
    std::vector<int> nextLineData;
    int jt = 0;
    int maxi = 8, maxj = 10;
    float lineOffset = 0;
    int totalNormalBlockNum = 0, loadedNormalBlockNum = 0;
    int totalBreakAbleBlockNum = 0, loadedBreakAbleBlockNum = 0;
    int totalBossNum = 0, loadedBossNum = 0;
    int totalMonsterNum = 0, loadedMonsterNum = 0;
    StageBossIslandData bossIslandData;
    std::vector<engine::Ref<BossIslandItemBase>> normalIslandDatas;
    std::vector<engine::Ref<BossIslandItemBase>> breakableIslandItems;
    engine::Ref<engine::GameObject> staticObject;
    BossRowState rows;
    engine::TweenHandle rushIslandTween;
    float totalHP = 0;
    std::string bossIslandBlockItem = "prefab/Boss/BossIslandItemBlack";
    int stageID = 0;
    // The bosses and monsters (unit components), in arrival order.
    std::vector<engine::Ref<engine::Component>> monsterControllers;
    engine::Vec3 bossIslandInitPos;
    // Seconds of the rush.
    float FightBossIslandTime = 2.0f;
    // True once the whole island with its units is in place for the stage.
    bool isLoaded = false;

    float TotalHp() const { return totalHP; }
    float CurrentHp() const;
    // CurrentHp / TotalHp, 0 for an island without units.
    float HpShare() const;

    void LoadBossIsland(int stageID);
    // The same from the stage's record, which the island keeps for its units' lists.
    void LoadBossIsland(std::shared_ptr<const StageRecord> stage);
    void FightIsland(float fightIslandZPos);
    void ClearStage();
    std::vector<engine::Vec3> GetHeroPoses(int heroNum) const;
    void BreakIslandItems();
    void ReflashCollider();
    // Marks the boss island's ground (without the notch left as water) as walkable.
    void MarkWalkable(engine::NavGrid& grid) const;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStaticPart(engine::GameObject* obj);
    void LoadGroundPieces();
    void OnGroundPiece(engine::GameObject* obj, int i, int j, bool plain);
    void LoadBreakablePieces();
    void OnBreakablePiece(engine::GameObject* obj, int i, int j);
    void LoadBosses();
    void LoadMonsters();
    void FinishLoading();
    void PlacePiece(engine::GameObject& obj, engine::GameObject* parent, int i, int j) const;
    // ---- units (BossIslandUnits.cpp)
    void DestroyUnits();

    std::unique_ptr<engine::Trackable> session_ = std::make_unique<engine::Trackable>();
    std::shared_ptr<const StageRecord> stage_;  // the stage being built; its unit lists
    std::vector<engine::Vec3> heroPlaces_[5];
    bool hitPlayed_ = false;
};
