/*
 * Loads the level plan and answers questions about a stage or a chapter by joining that plan with
 * the map, block, boss island, enemy and chest tables. Most queries start from a stage id, fetch
 * its plan row and follow an id in it to another table. An unknown stage gives -1, null or an
 * empty value, depending on the return type. Init has to fill the plan before a query can find
 * anything.
 */
#include "config/stage/StageMgr.h"

#include <algorithm>

#include "config/army/BlockDatas.h"
#include "config/army/IslandUnitParser.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "config/items/GameItemTools.h"
#include "config/puzzle/VorlakEnemyTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/shop/TreasureTools.h"
#include "config/stage/StageBossIslandDataTools.h"
#include "config/stage/StageMapDataTools.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

IntGrid EmptyFrame() { return IntGrid(GridTools::StageFrame, std::vector<int>(GridTools::StageFrame, 0)); }

// The bounds start inverted, so the first cell found sets all four, and a grid without cells keeps
// minRow above maxRow, which is what empty() tests.
struct CellBounds {
    int minRow = INT_MAX, maxRow = INT_MIN, minColumn = INT_MAX, maxColumn = INT_MIN;
    bool empty() const { return minRow > maxRow; }
};

// Only cells equal to 1 count, and both ends are inclusive: cells at row 2, column 3 and row 4,
// column 7 give rows 2 to 4 and columns 3 to 7.
CellBounds BoundsOf(const IntGrid& grid) {
    CellBounds b;
    for (int r = 0; r < int(grid.size()); ++r)
        for (int c = 0; c < int(grid[r].size()); ++c)
            if (grid[r][c] == 1) {
                b.minRow = std::min(b.minRow, r);
                b.maxRow = std::max(b.maxRow, r);
                b.minColumn = std::min(b.minColumn, c);
                b.maxColumn = std::max(b.maxColumn, c);
            }
    return b;
}

}  // namespace

void StageMgr::Init() {
    levelplanItems = TableLoader::LoadList<LevelplanItem>(levelplanPath);
    for (auto& item : levelplanItems) ResolveUnits(item);
    index_.Build(levelplanItems, [](const LevelplanItem& item) { return item.id; });
}

void StageMgr::ResolveUnits(LevelplanItem& item) const {
    const std::string where = levelplanPath + " 关卡 " + std::to_string(item.id);
    item.bossDatas = IslandUnitParser::ParseGuards(item.BossID, where + " BossID");
    item.monsterIslandData = IslandUnitParser::ParseIslandMonsters(item.monsterID, where + " monsterID");
    // The first entry of monsterID is the puzzle enemy; a stage without one cannot be fought in
    // the puzzle mode, which checks for it.
    const auto pieces = ParseTools::Split(item.monsterID, ',');
    // Split may return no pieces, so front() is guarded. For "12,30,31" only 12 is looked up here.
    const auto first = pieces.empty() ? std::nullopt : ParseTools::ParseInt(pieces.front());
    const VorlakEnemyItem* enemy = first ? VorlakEnemyTools::Instance().GetEnemyItem(*first) : nullptr;
    // The enemy is copied into the row; when none is found the error is logged, enemyData stays
    // empty and the stage remains in the plan.
    if (enemy) item.enemyData = *enemy;
    else Log::Error(where + ": 找不到敌人 \"" + item.monsterID + "\"");
}

// Returns pointers into levelplanItems in file order, so they hold only while that list is
// unchanged, and callers that need id order must sort.
std::vector<const LevelplanItem*> StageMgr::GetLevelplanItemsByChapter(int chapterID) const {
    std::vector<const LevelplanItem*> items;
    for (const auto& item : levelplanItems)
        if (item.Chapter == chapterID) items.push_back(&item);
    return items;
}

// The limit is inclusive and compares ids, not positions: with stages 101, 102 and 103, a
// NowStageID of 102 gives 101 and 102.
std::vector<const LevelplanItem*> StageMgr::GetPassStageNumByChapter(int chapterID, int NowStageID) const {
    std::vector<const LevelplanItem*> items;
    for (const auto* item : GetLevelplanItemsByChapter(chapterID))
        if (item->id <= NowStageID) items.push_back(item);
    return items;
}

// Copies the rows of all joined tables into one shared record. Only an unknown stage gives null; a
// missing map or boss island just leaves that part unset.
std::shared_ptr<const StageRecord> StageMgr::GetStage(int stageID) const {
    const LevelplanItem* item = GetLevelplanItem(stageID);
    if (!item) return nullptr;
    auto stage = std::make_shared<StageRecord>();
    stage->id = stageID;
    stage->plan = *item;
    if (const StageMapDataItem* map = GetStageMap(stageID)) stage->map = *map;
    if (const StageBossIslandData* boss = StageBossIslandDataTools::Instance().GetStageBossIslandData(item->StageID))
        stage->bossIsland = *boss;
    for (const BlockData* block : GetBlockDatasByID(stageID)) stage->blocks.push_back(*block);
    stage->maxExtent = GetStageMaxWidthOrHeigh(stageID);
    return stage;
}

int StageMgr::GetChapterIDByStageID(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->Chapter : -1;
}

// True when no stage of the same chapter has a higher id, that is, for the chapter's last stage by
// id.
bool StageMgr::IsPassChapter(int stageID) const {
    for (const auto* item : GetLevelplanItemsByChapter(GetChapterIDByStageID(stageID)))
        if (stageID < item->id) return false;
    return true;
}

// Takes the first row in file order, which need not be the smallest id.
int StageMgr::GetTopStageID() const { return levelplanItems.empty() ? -1 : levelplanItems.front().id; }

// Takes the smallest id whatever the file order; a chapter without stages gives INT_MAX, which
// callers must not use as a stage id.
int StageMgr::GetChapterFirstStageID(int chapterID) const {
    int first = INT_MAX;
    for (const auto* item : GetLevelplanItemsByChapter(chapterID)) first = std::min(first, item->id);
    return first;
}

// Null has two causes: the stage is unknown, or its MapDataId matches no map.
const StageMapDataItem* StageMgr::GetStageMap(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? StageMapDataTools::Instance().GetStageDataByID(item->MapDataId) : nullptr;
}

std::string StageMgr::GetStageName(int stageID) const {
    const auto* map = GetStageMap(stageID);
    return map ? map->name : std::string();
}

// Counts every piece of blockValue, including those GetBlockDatasByID skips, so it can exceed the
// length of that list.
int StageMgr::GetStageBlockNum(int stageID) const {
    const auto* map = GetStageMap(stageID);
    return map ? int(map->blockValueArr.size()) : -1;
}

// Keeps drop order and repeats: "12,12,14" gives three entries when both blocks exist.
std::vector<const BlockData*> StageMgr::GetBlockDatasByID(int stageID) const {
    std::vector<const BlockData*> blocks;
    const auto* map = GetStageMap(stageID);
    if (!map) return blocks;
    for (const auto& piece : map->blockValueArr) {
        auto id = ParseTools::ParseInt(piece);
        const BlockData* block = id ? BlockDatas::Instance().GetBlockDataByID(*id) : nullptr;
        if (!block) {
            Log::Error("地图 " + map->id + " 的岛块 \"" + piece + "\" 不存在, 已跳过");
            continue;
        }
        blocks.push_back(block);
    }
    return blocks;
}

int StageMgr::GetBalancingPointID(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->BalancingPointID : -1;
}

const StageBossIslandData* StageMgr::GetStageBossIslandData(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    if (!item) {
        Log::Error("传入关卡ID错误" + std::to_string(stageID));
        return nullptr;
    }
    // The plan row's StageID is the key of the boss island table; it is not the stageID passed in.
    return StageBossIslandDataTools::Instance().GetStageBossIslandData(item->StageID);
}

IntGrid StageMgr::GetTargetIslandData(int stageID) const {
    const auto* map = GetStageMap(stageID);
    return map ? map->MapData : EmptyFrame();
}

IntGrid StageMgr::GetReportIslandData(int stageID) const {
    const IntGrid target = GetTargetIslandData(stageID);
    const CellBounds b = BoundsOf(target);
    // Must come before the size calculation, because subtracting the inverted bounds of an empty
    // grid would overflow int.
    if (b.empty()) return {};
    IntGrid crop(b.maxRow - b.minRow + 1, std::vector<int>(b.maxColumn - b.minColumn + 1, 0));
    // Shifts the box to the origin: rows 2 to 4 and columns 3 to 7 become a 3 by 5 grid whose
    // first cell was row 2, column 3. The column check covers rows shorter than the widest one.
    for (int r = b.minRow; r <= b.maxRow; ++r)
        for (int c = b.minColumn; c <= b.maxColumn; ++c)
            if (c < int(target[r].size()) && target[r][c] == 1) crop[r - b.minRow][c - b.minColumn] = 1;
    return crop;
}

// Gives the longer side of the box around the target cells, 5 for a 3 by 5 shape; 0 means a map
// without cells, -1 no map.
int StageMgr::GetStageMaxWidthOrHeigh(int stageID) const {
    const auto* map = GetStageMap(stageID);
    if (!map) return -1;
    const CellBounds b = BoundsOf(map->MapData);
    if (b.empty()) return 0;
    return std::max(b.maxRow - b.minRow + 1, b.maxColumn - b.minColumn + 1);
}

// Null means an unknown stage, while a known stage without bosses gives an empty list. The pointer
// refers into the plan.
const std::vector<IslandMonsterData>* StageMgr::GetStageBoss(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? &item->bossDatas : nullptr;
}

const std::vector<IslandMonsterData>* StageMgr::GetStageBossIslandMonsters(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? &item->monsterIslandData : nullptr;
}

int StageMgr::GetStagePatchID(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->patch : -1;
}

int StageMgr::GetTreasureItemID(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->item : -1;
}

int StageMgr::GetPerfectValue(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->PerfectValue : -1;
}

int StageMgr::GetFightSceneID(int stageID) const {
    const auto* item = GetLevelplanItem(stageID);
    return item ? item->mapValue : -1;
}

// The key is the stage's place from 0 among all stages of the chapter, not only those with a
// chest: if 102 alone of 101, 102 and 103 has one, the result is 1 to 102. Sorting first makes the
// places follow the ids.
std::map<int, int> StageMgr::GetChapterBoxIndexs(int chapterID) const {
    auto items = GetLevelplanItemsByChapter(chapterID);
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    std::map<int, int> boxes;
    for (int k = 0; k < int(items.size()); ++k)
        if (items[k]->LevelTreasure != -1) boxes[k] = items[k]->id;
    return boxes;
}

// Draws from the chest anew on each call, so a caller that shows and then grants a reward must
// keep the one result.
ReportReward StageMgr::GetReportReward(int stageID) const {
    ReportReward reward;
    const auto* item = GetLevelplanItem(stageID);
    if (!item) {
        Log::Error("结算的关卡不存在: " + std::to_string(stageID));
        return reward;
    }
    reward.stageID = stageID;
    reward.xp = item->xp;
    reward.coin = item->coin;
    reward.patch = item->patch;
    // Coins appear twice, in reward.coin and as the first reward item, so adding both would count
    // them double. A missing catalog entry leaves only gameItem empty.
    if (item->coin > 0) {
        ReportRewardItem gold;
        gold.itemId = GoldItemID;
        if (const GameItem* catalog = GameItemTools::Instance().GetGameItemByID(GoldItemID)) gold.gameItem = *catalog;
        gold.num = item->coin;
        reward.rewardItems.push_back(std::move(gold));
    }
    if (auto drawn = TreasureTools::Instance().GetRandomTreasure(item->item)) reward.rewardItems.push_back(std::move(*drawn));
    return reward;
}

// Draws once from the chest named in the settings; an unknown or weightless chest leaves
// rewardItems empty.
ReportReward StageMgr::GetSpecialReportReward(int stageID) const {
    ReportReward reward;
    if (auto drawn = TreasureTools::Instance().GetRandomTreasure(GameSettingTools::Instance().ReporeSpecialBoxID()))
        reward.rewardItems.push_back(std::move(*drawn));
    return reward;
}
