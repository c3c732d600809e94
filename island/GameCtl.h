#pragma once
// Runs one island stage from start to result: builds the player's island, the target and the
// loose blocks, counts their loads, hands out the starting army after the balance game, lifts,
// drags and drops blocks, resolves each landing by block type, merges the pieces, sends in the
// boss island and ends the stage with "StageOver".
//
// A started stage is one StageSession (its timer tasks, tweens, routines, loads, boss clock) and
// one IslandStageState (its islands, lists and step): StartStage makes both, ClearStage destroys
// the session and puts a fresh state in place, so nothing of a cleared stage survives or fires.
#include <memory>
#include <vector>

#include "combat/CombatStage.h"
#include "config/army/IslandUnitData.h"
#include "config/stage/StageMapDataItem.h"
#include "config/stage/StageRecord.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/StageHost.h"
#include "framework/events/ReportType.h"
#include "island/IslandStageState.h"

class IslandController;
class IslandShadow;

class GameCtl : public engine::Component, public CombatStage, public net::quillfen::StageHost<IslandStageState> {
public:
    static engine::Ref<GameCtl> Instance;
    // The boss fight's clock.
    static constexpr float kBossFightSeconds = 180;

    bool isOpenGuide = false;
    // The stage last started (it stays after the stage is cleared: the menus and guides ask).
    int currentStageID = 0;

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
    void InitStageData(std::shared_ptr<const StageRecord> stage);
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

    // Whether a block of guards dropped at that offset would lie where the army can walk to it;
    // such a block is refused anywhere else, or its fight could never end.
    bool DropReachesArmy(const IntGrid& block, int ir, int jr) const;

    // The block record with that id, or nullptr.
    std::shared_ptr<IslandData> FindBlock(int id) const;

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
    engine::Ref<IslandShadow> shadow_;  // under the held block
    bool outOfReach_ = false;            // the held block of guards is over a place nobody can reach
};
