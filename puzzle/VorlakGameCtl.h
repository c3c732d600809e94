#pragma once
// Runs one block-puzzle stage from start to hand-over: loads the battle side, the board and the
// cat heads, offers three blocks at a time, picks up, drags, snaps or flies back the held block,
// counts first placements, detects the covered board and its perfect reward, freezes the board
// for the battle, and restarts, advances or exits.
//
// A started stage is one StageSession (timer tasks, the fly-back, loads) and one VorlakStageState
// (board, blocks, step): StartStage makes both, ClearStage destroys the session and puts a fresh
// state in place.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/StageHost.h"
#include "puzzle/VorlakStageHooks.h"
#include "puzzle/VorlakStageState.h"

class VorlakBlockCotroller;
class VorlakCar;
class VorlakCarItem;

class VorlakGameCtl : public engine::Component, public net::quillfen::StageHost<VorlakStageState> {
public:
    static engine::Ref<VorlakGameCtl> Instance;

    // The modules above this one plug in here at creation.
    static VorlakHook<IVorlakBattle> Battle;
    static VorlakHook<IVorlakStageView> StageView;

    // Messages shown when a stage cannot start.
    static constexpr const char* kNoStageTip = "关卡不存在";
    static constexpr const char* kCampaignCompleteTip = "已通关全部关卡";

    engine::Vec3 blockOffset{0, 5, 0};

    // ---- stage flow
    void StartStage(int stageID);
    void SelectBlock(int blockID);
    void MoveTouchIsland(engine::Vec3 moveDir);
    void ReleaseTouchIsland();
    void RotateBlock(int id);
    bool CheckBoardComplete() const;
    float GetPuzzleStep() const;
    void ReflashThreeBlock();
    void PuzzleComplate();
    void RestartStage();
    void NextStage();
    void ExitStage();
    void ClearStage();
    void PauseGame();
    void ResumeGame();
    void InitFightScene();
    void InitBaseBoard();

    // ---- battle hand-over (the stage screen's fight button)
    // Two or more blocks placed and the board still in play.
    bool CanStartFight() const;
    // The player confirmed the fight: freezes the board (step Fight) and refreshes the heroes'
    // skills. True only for the first confirmation of a stage.
    bool ConfirmFight();

    // What a drop of `block` where it hangs now would do: valid when every cell is over a free
    // board cell; `offset` moves the first such cell exactly onto its board cell.
    struct CellTest {
        engine::Ref<VorlakCarItem> item;  // the board cell under this block cell, if any
        bool blocked = false;             // over another block or a covered cell
    };
    struct DropTest {
        bool valid = true;
        bool overNothing = false;
        engine::Vec3 offset;
        std::vector<engine::Ref<VorlakCarItem>> items;
        std::vector<CellTest> cells;
    };
    DropTest TestDrop(VorlakBlockCotroller& block) const;

    VorlakGameStpe GetStep() const { return currentStep; }
    // The offered block in slot 0..2, or nothing.
    VorlakBlockPtr GetOfferedBlock(int index) const;

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TogetherBlock(engine::Vec3 posOffset, const std::vector<engine::Ref<VorlakCarItem>>& cacheItems);
    void MoveBlockToInitPos();
    void AddNewBlock();
    VorlakBlockPtr LoadBlock();
    VorlakBlockPtr LoadToolBlock();
    void LoadBaseBoardFinished();
    void StartGame();
    void GetComplateReword();
    void OnBattleLoaded(bool ok);
    void AbortStageLoad(const char* tip);
    // Marks the board cells under the held block's cells (cast down from `lift` above each cell).
    // Shows on the board where the held block would land: green when it fits, red when not.
    void UpdateDropPreview();
    void MarkCellsUnder(VorlakBlockCotroller& block, engine::Vec3 lift, bool used);
    engine::Vec3 ShowPointTarget(VorlakBlockCotroller& block) const;
    int CountUsedCells() const;
    bool IsOnBoard(const VorlakBlockPtr& block) const;

    void OnSelBlock(int blockID);
    void OnStageWin();
    void OnStageLose();
};
