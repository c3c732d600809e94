#pragma once
// Runs one island stage from start to result: builds the player's island, the target and the
// loose blocks, counts their loads, hands out the starting army after the balance game, lifts,
// drags and drops blocks, resolves each landing by block type, merges the pieces, sends in the
// boss island and ends the stage with "StageOver".
//
// Every continuation of a stage (timer tasks, tweens, routines, loads, death timers) is bound to
// one stage session; ClearStage ends the session, so nothing of a cleared stage fires afterwards.
#include <deque>
#include <memory>
#include <vector>

#include "combat/CombatStage.h"
#include "config/army/IslandUnitData.h"
#include "config/stage/StageMapDataItem.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tween.h"
#include "framework/events/ReportType.h"
#include "island/GameStep.h"
#include "island/IslandData.h"

class IslandController;
class IslandShadow;

class GameCtl : public engine::Component, public CombatStage {
public:
    static engine::Ref<GameCtl> Instance;

    // ---- islands and lists
    std::shared_ptr<IslandData> playerIsland, targetIsland;
    std::shared_ptr<IslandData> touchIsland;     // the block held or landing
    std::shared_ptr<IslandData> touchPosIsland;  // the allowed / not-allowed marker island
    std::vector<std::shared_ptr<IslandData>> islandBlocks;       // every block, in stage order
    std::vector<std::shared_ptr<IslandData>> freeIslandBlocks;   // blocks not on the target
    std::vector<std::shared_ptr<IslandData>> rangeIslandBlocks;  // blocks on the target
    bool isOpenGuide = false;
    bool isHaveErrorBlock = true;

    // ---- load counters
    int TotalBlockNum = 0, LoadedBlockNum = 0;
    bool isIslandLoaded = false;
    int TotalSolderNum = 0, LoadedSolderNum = 0;
    bool isSolderLoaded = false;

    std::vector<int> usedBlockIDs;
    engine::Vec3 touchTargetPos;
    int jr = 0, ir = 0;
    int currentStageID = 0;
    const StageMapDataItem* currentStageMapItem = nullptr;
    std::deque<int> composeIslandIds;
    std::vector<TempIslandData> composeIslands;
    bool isComposeIsland = false;
    GameStep currentGameStep = GameStep::None, preGameStep = GameStep::None;
    bool isCanTouch = true;
    float fightIslandZPos = 0;
    std::vector<std::vector<engine::Vec3>> islandBlockPoses;  // per block: [start place, resting place]
    engine::DateTime startLoadingTime;

    // Blocks whose guards were beaten ("FightingWin" goes out once per block).
    std::vector<int> wonBlockIDs;
    // How far above the finger a held block rides on a touch screen, in world units toward
    // screen-up, so the finger does not hide the cells it will take.
    float touchLiftAhead = 3.0f;
    // How high a held block floats above the sea while it is dragged.
    float heldHeight = 2.0f;

    int TotalIslandBlockNum() const { return static_cast<int>(islandBlocks.size()); }
    // The shadow on the sea under the held block; empty while nothing is held.
    IslandShadow* HeldShadow() const;

    // ---- the stage
    // Starts the profile's next stage; false (and nothing changes) when there is none, as after
    // the campaign's last stage, or the stage has no map.
    bool StartStage();
    // Starts a given stage (command line, level editor play-test); false when it has no map.
    bool StartStage(int stageID);
    void ClearStage();
    // The stage the first GameCtl starts instead of the profile's (the command line's --stage).
    static void RequestStageAtStart(int stageID) { requestedStage_ = stageID; }
    // The stage asked for at start-up that has not started yet (0: none).
    static int StageRequestedAtStart() { return requestedStage_; }
    void InitStageData(int stageID);
    void CreateInitIsland(const StageMapDataItem& item);
    void CreateTargetIsland(const StageMapDataItem& item);
    void CreateIslandBlocks(const StageMapDataItem& item);

    // ---- touch (TouchCtl)
    void TouchDown(IslandController* island);
    void MoveTouchIsland(engine::Vec3 moveDir);
    void TouchUp(IslandController* island);
    void ShowGuideIsland(const IslandData& island);
    void HideGuideIsland(const IslandData& island);
    void SelIsland() {}
    void MoveSelIsland() {}
    void ReflashCollider();
    void ReflashEmpty();
    void ResetSolderPos();

    // ---- outcomes
    void CheckResult();
    void ComposeIsland();
    void OccupyIsland(int id);
    void ComposeIslandFightSuccess(int islandId);
    void StartChallengeBoss();
    void StageWin();
    void StageLose();
    void PauseGame();
    void ContinueGame();
    void SwitchCamera();
    void CreateTouchPisIsland();
    void DesatroyBlockIsland(IslandController* controller);

    // ---- for the soldier factory and the tutorials
    engine::Vec3 GetCreateSoldierPos() override;
    engine::Transform* GetCreateSoldierContainer() override;
    void CreateSoldier(SolderControllerBase& unit) override;
    std::vector<engine::Vec3> GetHeroPoses(int count) override;
    engine::Transform* GetPlayerUnitContainer() override { return GetCreateSoldierContainer(); }
    void AddPlayerUnit(SolderControllerBase& unit) override { CreateSoldier(unit); }
    engine::Vec3 GetCurrentBlockPos();
    void CreateGuideHero();
    IslandController* GetPlayerIslandController() const;

    // The block record with that id, or nullptr.
    std::shared_ptr<IslandData> FindBlock(int id) const;
    // The live session token: callbacks bound to it die with the stage.
    const engine::Trackable* session() const { return session_.get(); }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // ---- event handlers
    void OnStageUILoaded();
    void OnLoadBlockFinished();
    void OnStartLoadASolder();
    void OnEndLoadASolder();
    void OnStageLoadFinished();
    void FinishLoading();
    void OnBalanceStop(float value);
    void OnParachuteOpened();
    void OnTouchUpFinished();
    void OnFightingWin(int id);
    void OnArmDie(int uid);
    void OnMonsterDie(int uid);
    void OnIslandCompose();
    void OnIslandComposeFinish();
    void OnPlayWarningFinished();
    void OnBegainBossFight();
    void OnReturnToMap();

    engine::Routine FightingWinRoutine(int id);
    // A landed enemy block whose guards are all gone (or never were) is won at once.
    void WinBlockIfCleared(IslandData& block);
    void ApplyLiftedLook(IslandData& block);
    void FinishFailedDrop();
    void DropShadow();
    // Recomputes the snap and the fit of the held block at its current place.
    void UpdateDropCheck();
    void EndStage(ReportType result);
    // Rebuilds the ground the units walk on from the islands where they may go.
    void Rescan();
    bool AnyPlayerUnitCanFight() const;

    // Schedules `fn` after `seconds` of wall-clock time, inside the stage session.
    template <class F>
    void After(float seconds, const char* key, F&& fn);

    // ---- the units of the stage (GameCtlUnits.cpp)
    void LoadGuards(IslandData& block);
    void LoadStartingArmy(const std::vector<IslandArmyData>& army);
    void RevealArmy();
    void RegisterSoldiers(IslandData& island);
    void RegisterMonsters(IslandData& island);
    void UnregisterSoldiers(IslandData& island);
    bool HasLivingGuards(const IslandData& block) const;
    bool PlayerUnitsSettled() const;
    void ReviveAndHealPlayerUnits();
    void MoveUnitsToPlayer(IslandData& block);
    void StartBossUnits();
    bool AnyMonsterRegistered() const;
    void ClearFight();

    static inline int requestedStage_ = 0;
    std::unique_ptr<engine::Trackable> session_;
    std::vector<engine::RoutineId> routines_;
    std::vector<engine::TweenHandle> tweens_;
    bool uiLoadedHandled_ = false;
    bool stageOver_ = false;
    bool balanceHandled_ = false;
    bool blocksArrived_ = false;  // the fly-in is over; blocks may be lifted
    bool landing_ = false;        // a valid drop waits for the end of its landing
    bool composeHandled_ = false;
    bool bossChallenge_ = false;
    bool bossFightStarted_ = false;
    engine::Ref<IslandShadow> shadow_;  // under the held block
};
