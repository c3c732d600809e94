#pragma once
// What one island stage knows while it runs: its islands and block lists, its load counters, the
// drop in progress and the step. Every field starts at its stage-start value here, so clearing a
// stage is one assignment of a fresh state, not a list of resets. GameCtl carries it, and the
// screens, guides and tests read it there by these names.
#include <deque>
#include <memory>
#include <vector>

#include "config/stage/StageMapDataItem.h"
#include "config/stage/StageRecord.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "island/GameStep.h"
#include "island/IslandData.h"
#include "island/RecruitEnergy.h"

struct IslandStageState {
    // ---- islands and lists
    std::shared_ptr<IslandData> playerIsland, targetIsland;
    std::shared_ptr<IslandData> touchIsland;     // the block held or landing
    std::shared_ptr<IslandData> touchPosIsland;  // the allowed / not-allowed marker island
    std::vector<std::shared_ptr<IslandData>> islandBlocks;       // every block, in stage order
    std::vector<std::shared_ptr<IslandData>> freeIslandBlocks;   // blocks not on the target
    std::vector<std::shared_ptr<IslandData>> rangeIslandBlocks;  // blocks on the target
    bool isHaveErrorBlock = true;

    // ---- load counters
    int TotalBlockNum = 0, LoadedBlockNum = 0;
    bool isIslandLoaded = false;
    int TotalSolderNum = 0, LoadedSolderNum = 0;
    bool isSolderLoaded = false;

    std::vector<int> usedBlockIDs;
    engine::Vec3 touchTargetPos;
    int jr = 0, ir = 0;
    // The stage's record, looked up once by StartStage; the map below is its map.
    std::shared_ptr<const StageRecord> currentStage;
    const StageMapDataItem* currentStageMapItem = nullptr;
    std::deque<int> composeIslandIds;
    std::vector<TempIslandData> composeIslands;
    bool isComposeIsland = false;
    GameStep currentGameStep = GameStep::None, preGameStep = GameStep::None;
    bool isCanTouch = true;
    float fightIslandZPos = 0;
    std::vector<std::vector<engine::Vec3>> islandBlockPoses;  // per block: [start place, resting place]
    engine::DateTime startLoadingTime;
    float bossTimeLeft = 0;  // seconds on the boss clock as last shown
    RecruitEnergy recruitEnergy;  // fills from the start of the boss fight

    // Blocks whose guards were beaten ("FightingWin" goes out once per block).
    std::vector<int> wonBlockIDs;

protected:
    // Each handled once per stage.
    bool uiLoadedHandled_ = false;
    bool stageOver_ = false;
    bool balanceHandled_ = false;
    bool blocksArrived_ = false;  // the fly-in is over; blocks may be lifted
    bool landing_ = false;        // a valid drop waits for the end of its landing
    bool composeHandled_ = false;
    bool bossChallenge_ = false;
    bool bossFightStarted_ = false;
};
