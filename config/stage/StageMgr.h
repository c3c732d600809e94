#pragma once
// The campaign's stages in order ("Json/levelplan") and every question about one stage: its
// chapter, map, blocks, boss island and unit lists, rewards, pictures and where a chapter's chests
// sit. A catalogue only: what the player has passed is the profile's (PlayerDataCtl), which asks
// here, never the other way round. Keeps nothing saved.
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/army/BlockData.h"
#include "config/core/GridTools.h"
#include "config/core/RecordIndex.h"
#include "config/stage/LevelplanItem.h"
#include "config/stage/ReportReward.h"
#include "config/stage/StageBossIslandData.h"
#include "config/stage/StageMapDataItem.h"
#include "config/stage/StageRecord.h"
#include "framework/core/SingletonBase.h"

class StageMgr : public net::quillfen::SingletonBase<StageMgr> {
public:
    const std::string levelplanPath = "Json/levelplan";
    static constexpr int GoldItemID = 50002;

    const LevelplanItem* GetLevelplanItem(int stageID) const { return index_.Find(levelplanItems, stageID); }
    const std::vector<LevelplanItem>& GetAllLevelplanItems() const { return levelplanItems; }
    // The chapter's records in file order.
    std::vector<const LevelplanItem*> GetLevelplanItemsByChapter(int chapterID) const;
    // The chapter's records whose id is at most `NowStageID`.
    std::vector<const LevelplanItem*> GetPassStageNumByChapter(int chapterID, int NowStageID) const;

    // The whole stage in one record, for a stage about to start; null for an unknown stage.
    std::shared_ptr<const StageRecord> GetStage(int stageID) const;

    int GetChapterIDByStageID(int stageID) const;  // -1 for an unknown stage
    // True when passing this stage completes its chapter: it is its chapter's last stage (or later).
    bool IsPassChapter(int stageID) const;
    int GetTopStageID() const;  // the first stage of the game; -1 without a level plan
    int GetChapterFirstStageID(int chapterID) const;  // INT_MAX for a chapter without stages

    const StageMapDataItem* GetStageMap(int stageID) const;
    std::string GetStageName(int stageID) const;
    int GetStageBlockNum(int stageID) const;  // -1 without a map
    // The stage's island blocks in drop order; ids that are empty, not numbers or unknown are
    // skipped (and logged).
    std::vector<const BlockData*> GetBlockDatasByID(int stageID) const;
    int GetBalancingPointID(int stageID) const;
    const StageBossIslandData* GetStageBossIslandData(int stageID) const;
    // The map's target grid; an empty 10 x 10 frame for an unknown stage or map.
    IntGrid GetTargetIslandData(int stageID) const;
    // The target cropped to its cells; 0 x 0 when it has none.
    IntGrid GetReportIslandData(int stageID) const;
    // The larger of the target's width and height; -1 for an unknown stage or map, 0 without cells.
    int GetStageMaxWidthOrHeigh(int stageID) const;
    // The boss island's bosses and monsters; null for an unknown stage.
    const std::vector<IslandMonsterData>* GetStageBoss(int stageID) const;
    const std::vector<IslandMonsterData>* GetStageBossIslandMonsters(int stageID) const;
    int GetStagePatchID(int stageID) const;
    int GetTreasureItemID(int stageID) const;
    int GetPerfectValue(int stageID) const;
    int GetFightSceneID(int stageID) const;
    // The win reward: the stage's gold (when above 0), then one draw from its chest. It draws
    // anew on every call, so a result screen asks once. Empty for an unknown stage.
    ReportReward GetReportReward(int stageID) const;
    // One draw from the special result chest of the game settings.
    ReportReward GetSpecialReportReward(int stageID) const;
    // Position on the chapter's progress bar (0-based, stages sorted by id) -> stage id, for every
    // stage that carries a chest.
    std::map<int, int> GetChapterBoxIndexs(int chapterID) const;

private:
    friend class net::quillfen::SingletonBase<StageMgr>;
    StageMgr() = default;
    void Init() override;
    void ResolveUnits(LevelplanItem& item) const;

    std::vector<LevelplanItem> levelplanItems;
    RecordIndex<int> index_;
};
