#pragma once
// What one puzzle stage knows while it runs: its record, heroes, board, offered and held blocks
// and the step. Every field starts at its between-stages value here, so clearing a stage is one
// assignment of a fresh state, not a list of resets. VorlakGameCtl carries it, and the screens,
// guides and tests read it there by these names.
#include <memory>
#include <optional>
#include <vector>

#include "config/stage/LevelplanItem.h"
#include "config/stage/StageRecord.h"
#include "engine/core/Ref.h"
#include "player/PlayerHeroTransData.h"
#include "puzzle/VorlakBlock.h"
#include "puzzle/VorlakGameStpe.h"

class VorlakBlockCotroller;
class VorlakCar;

struct VorlakStageState {
    int currentStageID = -1;
    std::optional<LevelplanItem> currentLevelplanItem;
    std::shared_ptr<const StageRecord> currentStage;  // looked up once by StartStage
    std::vector<PlayerHeroTransData> battleHeroData;
    engine::Ref<VorlakBlockCotroller> currentSelBlock;
    bool isStageUseBlockPackage = false;
    int baseBoardID = 0;
    engine::Ref<VorlakCar> baseBoard;
    VorlakBlockPtr cacheBlock;
    VorlakBlockPtr nextBlock;
    bool isUseToolBlock = false;
    int totalBlocks = 0;
    std::vector<VorlakBlockPtr> stageSoldierBlock;
    VorlakGameStpe currentStep = VorlakGameStpe::None;
    VorlakBlockPtr block1, block2, block3;
};
