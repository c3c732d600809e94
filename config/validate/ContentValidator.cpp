/*
 * Cross-checks the game's rule tables against one another and gathers the findings as text, split
 * into errors and warnings. Check() builds one Checker, whose Run() reloads the tables and then
 * goes through them subject by subject. The reload has to come first, because the later checks
 * read the table singletons and a copy of the level plan made at that moment. The checks hardly
 * depend on each other: a broken reference is noted and the pass goes on, so one run shows as many
 * problems as it can. RunContentCheck prints the report and returns its number of errors.
 */
#include "config/validate/ContentValidator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

#include "config/army/ArmyDatas.h"
#include "config/army/BlockDatas.h"
#include "config/army/IslandUnitParser.h"
#include "config/army/MonsterDatas.h"
#include "config/core/Constances.h"
#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "config/guide/GuideStepTools.h"
#include "config/hero/HeroDataTools.h"
#include "config/hero/HeroLevelCostTools.h"
#include "config/hero/HeroSkillDataTools.h"
#include "config/hero/HeroStarTools.h"
#include "config/items/GameItemTools.h"
#include "config/items/ItemDatas.h"
#include "config/puzzle/BaseBlockDataTools.h"
#include "config/puzzle/CarDataTools.h"
#include "config/puzzle/EatDialogTools.h"
#include "config/puzzle/VorlakBagTools.h"
#include "config/puzzle/VorlakEnemyTools.h"
#include "config/puzzle/VorlakHeroExclusiveTools.h"
#include "config/settings/GameSettingTools.h"
#include "config/shop/ShopTools.h"
#include "config/shop/TreasureTools.h"
#include "config/shop/UserLevelTools.h"
#include "config/stage/BalanceDatas.h"
#include "config/stage/ChapterDataTools.h"
#include "config/stage/LevelplanItem.h"
#include "config/stage/StageBossIslandDataTools.h"
#include "config/stage/StageDataTools.h"
#include "config/stage/StageMapDataTools.h"
#include "config/validate/GuideStepCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using std::to_string;
// The side of the square stage grid; CheckMaps needs it to name the last column, kFrame - 1.
constexpr int kFrame = GridTools::StageFrame;

}  // namespace

namespace {
// Every rule table's loader, in the order the game first needs them.
template <class... Tables>
struct TableList {
    // Both folds run over the comma operator, which works strictly left to right, so the tables
    // are handled in the order AllTables lists them.
    static void Forget() { (Tables::ResetForTests(), ...); }
    // The cast to void drops the returned reference and keeps an overloaded comma operator from
    // ever being chosen.
    static void Load() { ((void)Tables::Instance(), ...); }
};
using AllTables = TableList<GameSettingTools,
                              GameItemTools,
                              ItemDatas,
                              ChapterDataTools,
                              StageBossIslandDataTools,
                              BalanceDatas,
                              StageMapDataTools,
                              StageDataTools,
                              ShopTools,
                              TreasureTools,
                              UserLevelTools,
                              ArmyDatas,
                              MonsterDatas,
                              BlockDatas,
                              BaseBlockDataTools,
                              CarDataTools,
                              VorlakBagTools,
                              VorlakEnemyTools,
                              VorlakHeroExclusiveTools,
                              EatDialogTools,
                              GuideStepTools,
                              HeroDataTools,
                              HeroLevelCostTools,
                              HeroSkillDataTools,
                              HeroStarTools>;
}  // namespace

void ContentValidator::ForgetTables() { AllTables::Forget(); }

// Resets the tables before touching them, so that a table already in use is read again and its
// loading messages appear again. LoadEverything captures the log around this call and relies on
// that.
void ContentValidator::LoadTables() {
    AllTables::Forget();
    AllTables::Load();
}

namespace {

// A row and column, ordered by row first. CheckMaps leans on this order twice: the first cell of a
// set lies in its topmost row, and std::includes needs both sets sorted the same way.
struct Cell {
    int r, c;
    bool operator<(const Cell& o) const { return r != o.r ? r < o.r : c < o.c; }
};
// Only the value 1 makes a cell; other numbers count as empty. Each row is read to its own length,
// so ragged grids work: {{0,1},{1}} gives (0,1) and (1,0).
std::set<Cell> CellsOf(const IntGrid& g) {
    std::set<Cell> cells;
    for (int r = 0; r < static_cast<int>(g.size()); ++r)
        for (int c = 0; c < static_cast<int>(g[static_cast<size_t>(r)].size()); ++c)
            if (g[static_cast<size_t>(r)][static_cast<size_t>(c)] == 1) cells.insert({r, c});
    return cells;
}
// Floods from the first cell through side neighbours and compares the number reached with the
// number given. Cells that touch only at a corner are not joined: for (0,0) and (1,1) it reaches
// one of two and answers false. No cells at all count as connected, which also keeps begin() from
// being read on an empty set.
bool Connected(const std::set<Cell>& cells) {
    if (cells.empty()) return true;
    std::set<Cell> seen{*cells.begin()};
    std::vector<Cell> todo{*cells.begin()};
    while (!todo.empty()) {
        Cell at = todo.back();
        todo.pop_back();
        for (Cell n : {Cell{at.r + 1, at.c}, Cell{at.r - 1, at.c}, Cell{at.r, at.c + 1}, Cell{at.r, at.c - 1}})
            if (cells.count(n) && seen.insert(n).second) todo.push_back(n);
    }
    return seen.size() == cells.size();
}
// The cells of `cells` joined side by side to any cell of `from`.
std::set<Cell> JoinedTo(const std::set<Cell>& cells, const std::set<Cell>& from) {
    // Starts from every shared cell at once, so `from` may consist of several separate parts. Its
    // cells outside `cells` are no starting points; if the two sets share nothing, the result is
    // empty. The insert().second test queues a cell at most once, which is what ends the loop
    // below.
    std::set<Cell> seen;
    std::vector<Cell> todo;
    for (const Cell& c : from)
        if (cells.count(c) && seen.insert(c).second) todo.push_back(c);
    while (!todo.empty()) {
        Cell at = todo.back();
        todo.pop_back();
        for (Cell n : {Cell{at.r + 1, at.c}, Cell{at.r - 1, at.c}, Cell{at.r, at.c + 1}, Cell{at.r, at.c - 1}})
            if (cells.count(n) && seen.insert(n).second) todo.push_back(n);
    }
    return seen;
}
// 3.0 passes and 2.5 does not; NaN fails as well, since it never equals itself. It says nothing
// about the size of the number, so callers test the lower bound separately.
bool IsWhole(float v) { return std::floor(v) == v; }

// The state of one pass: the checks add to `report` and read the level plan kept here. Use a new
// Checker for each pass, because a second Run() would append its findings to the old ones.
class Checker {
public:
    ContentValidator::Report report;

    // LoadEverything has to stay first: the chapter, level plan and bag checks read levelplan_,
    // which is empty until then. The order of the others only decides the order of the messages.
    // An early return in one check skips the rest of that check, not the ones after it.
    void Run() {
        LoadEverything();
        CheckFixedIds();
        CheckSettings();
        CheckCatalog();
        CheckArmiesAndMonsters();
        CheckBlocks();
        CheckBalance();
        CheckChapters();
        CheckMaps();
        CheckLevelPlan();
        CheckTreasures();
        CheckLadder();
        CheckHeroes();
        CheckShapes();
        CheckBoards();
        CheckBagAndDialogs();
        CheckCorners();
        CheckResourcePaths();
        Errors(GuideStepCheck::Run());
    }

private:
    // The level plan as read from its file by LoadEverything. Its unit lists BossID and monsterID
    // are still text here, and CheckLevelPlan parses them itself so that it can report what is
    // wrong with them.
    std::vector<LevelplanItem> levelplan_;
    std::set<int> referencedMaps_;

    void Error(std::string s) { report.errors.push_back(std::move(s)); }
    void Warn(std::string s) { report.warnings.push_back(std::move(s)); }
    // Takes over lines that are already fully worded. The parsers are handed `where`, the name of
    // the row, and a list for their problems, so nothing is added to the text here.
    void Errors(const std::vector<std::string>& lines) {
        for (const auto& l : lines) Error(l);
    }

    const GameItemTools& Catalog() { return GameItemTools::Instance(); }
    bool InCatalog(int id) { return Catalog().GetGameItemByID(id) != nullptr; }
    // `what` is the start of the message and names the row and field that hold the id. No id is
    // exempt, not even 0 or -1, so a caller whose field may mean "none" has to test for that
    // first.
    void NeedItem(int id, const std::string& what) {
        if (!InCatalog(id)) Error(what + " 引用的物品 " + to_string(id) + " 不在物品表 (Json/GameItems/GameItems) 中");
    }
    // As strict as NeedItem: CheckLevelPlan filters out the "no chest" values before it calls
    // this, 0 for `item` and -1 for LevelTreasure.
    void NeedTreasure(int id, const std::string& what) {
        if (!TreasureTools::Instance().GetTreasureItem(id)) Error(what + " 引用的宝箱 " + to_string(id) + " 不存在 (Json/Treasure)");
    }
    // Warns once for each repeat, so an id that occurs three times gives two warnings.
    // rows.front() stands inside decltype and is never run, so an empty table is fine. keyOf has
    // to return a value, not a reference, because its return type becomes the set's element type.
    template <class Rows, class KeyOf>
    void NoDuplicates(const Rows& rows, KeyOf keyOf, const std::string& table) {
        std::set<decltype(keyOf(rows.front()))> seen;
        for (const auto& row : rows)
            if (!seen.insert(keyOf(row)).second) Warn(table + ": 重复的 ID " + ToText(keyOf(row)) + ", 只有第一条生效");
    }
    static std::string ToText(int v) { return to_string(v); }
    // The quotes keep an empty or blank key visible in the message.
    static std::string ToText(const std::string& v) { return "\"" + v + "\""; }

    // Loading problems (broken files, bad fields, skipped rows, reshaped grids) are errors too.
    void LoadEverything() {
        // Has to exist before the tables load, since their complaints reach the report only
        // through the log.
        engine::LogCapture capture;
        ContentValidator::LoadTables();
        // Loaded while the capture is still active, so bad rows of the level plan are reported
        // like those of the other tables.
        levelplan_ = TableLoader::LoadList<LevelplanItem>(Constances::StageMgr_LevelplanPath);
        for (const auto& line : capture.lines())
            if (line.level == engine::LogLevel::Error) Error(line.text);
    }

    void CheckFixedIds() {
        // These ids are required whether or not a table row refers to them, so a row deleted from
        // the catalogue shows up here first. 50002 is StageMgr::GoldItemID, the gold in a stage's
        // win reward.
        for (int id : {1, 2, 3, 4, 50001, 50002, 50003, 50004, 50005}) NeedItem(id, "游戏固定物品");
        for (int id : {300, 301, 303, 304, 305, 306, 307}) NeedTreasure(id, "引导与商店");
        for (int id : {201, 202, 203, 301})
            if (!ShopTools::Instance().GetShopItem(id)) Error("Json/shop: 缺少固定商品 " + to_string(id));
        // Every shop item is checked, not just the four required above; its icon is an item id,
        // not a path.
        for (const auto& item : ShopTools::Instance().shopItems()) {
            NeedItem(item.icon, "Json/shop: 商品 " + to_string(item.ID) + " 的 icon");
            if (item.name.empty()) Error("Json/shop: 商品 " + to_string(item.ID) + " 没有名字");
        }
        for (int id : {8010, 8020, 8030})
            if (!HeroDataTools::Instance().GetHeroDataItem(id)) Error("Json/hero: 缺少引导使用的英雄 " + to_string(id));
    }

    // The numeric limits are inclusive unless the test says "above 0". A bad value is reported and
    // the checks go on, so several messages can come from one settings file.
    void CheckSettings() {
        const auto& s = GameSettingTools::Instance().gameSetting();
        const std::string where = "Json/GameSetting/GameSetting: ";
        if (s.MaxHeroNum < 1 || s.MaxHeroNum > 5) Error(where + "MaxHeroNum 应在 1 到 5 之间, 现为 " + to_string(s.MaxHeroNum));
        // Written as !(x > 0) instead of x <= 0 so that NaN is caught too: every comparison with
        // NaN is false. The other float checks in this class use the same form.
        if (!(s.BossFightMaxPower > 0)) Error(where + "BossFightMaxPower 应大于 0");
        if (!(s.BossFightRecoveryStep > 0)) Error(where + "BossFightRecoveryStep 应大于 0");
        // Both ends are allowed: with a maximum of 10, a start of 0 or 10 passes, while -1 and 11
        // are reported.
        if (s.BossFightInitEnergy < 0 || s.BossFightInitEnergy > s.BossFightMaxPower)
            Error(where + "BossFightInitEnergy 应在 0 到 BossFightMaxPower 之间");
        // Two separate reasons to fail: 0.5 is below 1, and 2.5 is not whole. 1 is the smallest
        // value that passes.
        if (!(s.FightMaxRound >= 1) || !IsWhole(s.FightMaxRound)) Error(where + "FightMaxRound 应为不小于 1 的整数");
        if (!(s.CatWantEatCdTime > 0)) Error(where + "CatWantEatCdTime 应大于 0");
        if (s.MinLoadingTime < 0 || s.ShowReportWindowDelay < 0 || s.WarningDelay < 0) Error(where + "等待时间不能为负");
        if (s.GetToolBlocksNumByAds < 1 || s.GetReflashToolNumByAds < 1) Error(where + "广告奖励的道具数量应至少为 1");
        NeedTreasure(s.AdsBoxID, where + "AdsBoxID");
        NeedTreasure(s.ReporeSpecialBoxID, where + "ReporeSpecialBoxID");
    }

    void CheckCatalog() {
        const auto& items = Catalog().gameItems();
        // An empty catalogue needs no message of its own, since CheckFixedIds has by then reported
        // all nine fixed items as missing.
        if (items.empty()) return;
        NoDuplicates(items, [](const GameItem& g) { return g.id; }, "Json/GameItems/GameItems");
        for (const auto& g : items) {
            const std::string where = "Json/GameItems/GameItems: 物品 " + to_string(g.id);
            if (g.name.empty()) Error(where + " 没有名字");
            if (g.prefabPath.empty()) Error(where + " 没有资源路径");
            if (!(g.volume > 0)) Error(where + " 的 volume 应大于 0");
        }
    }

    void CheckArmiesAndMonsters() {
        const auto& armies = ArmyDatas::Instance().GetAllSoldier();
        if (armies.empty()) Error("Json/Armydata: 没有兵种");
        NoDuplicates(armies, [](const ArmyData& a) { return a.ID; }, "Json/Armydata");
        // The energy cap from the settings, the upper limit for a soldier's price below. The cap
        // itself is allowed: with a cap of 10, a price of 10 passes and 11 is reported.
        const float maxPower = GameSettingTools::Instance().BossFightMaxPower();
        for (const auto& a : armies) {
            const std::string where = "Json/Armydata: 兵种 " + to_string(a.ID);
            NeedItem(a.PrefabName, where + " 的 PrefabName");
            NeedItem(a.iconID, where + " 的 iconID");
            if (!(a.HP > 0) || !(a.AttackValue > 0) || !(a.AttackSpeed > 0)) Error(where + ": HP、AttackValue、AttackSpeed 应大于 0");
            if (a.RecruitPay > maxPower) Error(where + ": 招募费用超过能量上限");
        }
        const auto& monsters = MonsterDatas::Instance().GetAllMonster();
        NoDuplicates(monsters, [](const MonsterData& m) { return m.ID; }, "Json/monsterdata");
        for (const auto& m : monsters) {
            const std::string where = "Json/monsterdata: 怪物 " + to_string(m.ID);
            NeedItem(m.PrefabName, where + " 的 PrefabName");
            // AttackSpeed is left out on purpose of this test, unlike for soldiers: only monsters
            // that stand on an island need it, and CheckIslandMonster asks for it where they are
            // placed.
            if (!(m.HP > 0) || !(m.AttackValue > 0)) Error(where + ": HP 与 AttackValue 应大于 0");
        }
    }

    // Island units need what the island fights need (a pace, a changing side); puzzle enemies do not.
    void CheckIslandMonster(const MonsterData& m, const std::string& where) {
        if (!(m.AttackSpeed > 0) || !(m.MoveSpeed > 0)) Error(where + ": 岛上怪物 " + to_string(m.ID) + " 缺少 AttackSpeed 或 MoveSpeed");
        // A monster has to name an existing soldier to change into. Because the check runs for
        // each placement, the same faulty monster is reported again for every block or stage that
        // uses it.
        if (!ArmyDatas::Instance().GetSoldier(m.ChangeSoldierID))
            Error(where + ": 怪物 " + to_string(m.ID) + " 的 ChangeSoldierID " + to_string(m.ChangeSoldierID) + " 不是兵种");
    }

    // Checks each block by itself: its shape, its guards and whether the two fit together. Whether
    // blocks fit a map is left to CheckMaps.
    void CheckBlocks() {
        const auto& blocks = BlockDatas::Instance().blockDatas();
        NoDuplicates(blocks, [](const BlockData& b) { return b.id; }, "Json/blockdata");
        for (const auto& b : blocks) {
            const std::string where = "Json/blockdata: 地块 " + to_string(b.id);
            // Id 1 is taken by the player's own island, so a block with that id could not be told
            // apart from it.
            if (b.id == 1) Error(where + ": 地块不能使用 ID 1 (玩家岛屿的编号)");
            const auto cells = CellsOf(b.BlockDataList);
            if (cells.empty()) Error(where + " 没有格子");
            else if (!Connected(cells)) Warn(where + " 的格子不相连");
            std::vector<std::string> problems;
            // Returns the guards that could be read and puts the rest into `problems`. The counts
            // below therefore cover the readable guards only, and a block whose whole list is
            // unreadable is also reported as having none, unless its clan is 1.
            const auto guards = IslandUnitParser::ParseGuards(b.monster, where, &problems);
            Errors(problems);
            int total = 0;
            for (const auto& g : guards) {
                total += g.num;
                // Tested per entry, because the sum would hide it: entries of 0 and 3 guards give
                // a total of 3, which looks fine.
                if (g.num == 0) Error(where + ": 守卫 " + to_string(g.data.ID) + " 的数量为 0, 关卡将无法加载完成");
                CheckIslandMonster(g.data, where);
            }
            // Clan 1 is the one side that may stand without guards. CheckMaps makes the same
            // distinction when it asks which blocks have to be reachable.
            if (b.clan != 1 && total == 0) Error(where + ": 敌方地块没有守卫, 战斗永远不会结束");
            // Each guard needs a cell of its own: 4 guards on 4 cells pass, 5 do not. The cast
            // avoids comparing a signed with an unsigned number.
            if (total > static_cast<int>(cells.size()))
                Error(where + ": 守卫数 " + to_string(total) + " 多于格子数 " + to_string(cells.size()));
        }
    }

    void CheckBalance() {
        const auto& rows = BalanceDatas::Instance().balanceDatas();
        NoDuplicates(rows, [](const BalanceData& b) { return b.ID; }, "Json/BalancingPoint");
        for (const auto& row : rows) {
            const std::string where = "Json/BalancingPoint: 第 " + to_string(row.ID) + " 条";
            // Area is text and compared exactly, so "1 " with a trailing space is an error too.
            if (row.Area != "1" && row.Area != "2" && row.Area != "3") Error(where + ": Area 应为 \"1\"、\"2\" 或 \"3\"");
            if (row.PlotList.empty()) Error(where + ": 没有初始士兵");
            std::vector<std::string> problems;
            // Called only for the problems it collects; the parsed result is dropped.
            for (const auto& entry : row.PlotList) IslandUnitParser::ParsePlot(entry, where, &problems);
            Errors(problems);
        }
    }

    // Some checks apply only to chapters that have stages. That leaves room for a placeholder as
    // the last chapter, which the message about stage pictures asks for.
    void CheckChapters() {
        const auto& tools = ChapterDataTools::Instance();
        const auto& chapters = tools.GetAllChapterInfo();
        if (chapters.empty()) {
            Error("Json/chapterdata: 没有章节");
            return;
        }
        for (size_t i = 0; i < chapters.size(); ++i) {
            const auto& c = chapters[i];
            const std::string where = "Json/chapterdata: 章节 " + to_string(c.id);
            // Compares with the record before, so the first id is free and file order counts. For
            // 1, 2, 4, 5 only chapter 4 is reported. A repeated id fails here as well, which is
            // why the chapters need no NoDuplicates call.
            if (i > 0 && c.id != chapters[i - 1].id + 1) Error(where + ": 章节 ID 应连续");
            if (c.name.empty()) Error(where + " 没有名字");
            NeedItem(c.prefabPathId, where + " 的 prefabPathId");
            NeedItem(c.BlockprefabPathId, where + " 的 BlockprefabPathId");
            // Searches the level plan, since a chapter record does not list its stages.
            const bool hasStages = std::any_of(levelplan_.begin(), levelplan_.end(),
                                               [&](const LevelplanItem& s) { return s.Chapter == c.id; });
            if (hasStages) NeedTreasure(c.Award, where + " 的 Award");
            // `i + 1 == size` marks the last record in file order. It must be a chapter without
            // stages, because the stage pictures of the last one are not read.
            if (i + 1 == chapters.size() && hasStages)
                Error(where + " 是最后一个章节, 它的关卡图不会被读取; 请在最后加一个占位章节");
            if (c.id >= 1 && c.id <= 9 && c.ShipBlockPos.empty() && hasStages) Warn(where + " 没有 ShipBlockPos");
        }
        // Stages find both kinds of picture by the same number, their `patch`, so each of the two
        // lists is checked for repeats separately.
        NoDuplicates(tools.stagePictures(), [](const StagePicture& p) { return p.ID; }, "Json/chapter/*");
        NoDuplicates(tools.stageRangePicutures(), [](const StagePicture& p) { return p.ID; }, "Json/chapter/region/*");
    }

    // Treats a map as a jigsaw: the starting island and the blocks together have to cover the
    // target exactly, each cell once. `covered` starts as the island and grows block by block, so
    // a cell that cannot be inserted is an overlap and a target cell missing at the end is a hole.
    void CheckMaps() {
        const auto& maps = StageMapDataTools::Instance().GetAllStageData();
        NoDuplicates(maps, [](const StageMapDataItem& m) { return m.id; }, "Json/mapdata");
        for (const auto& m : maps) {
            const std::string where = "Json/mapdata: 地图 \"" + m.id + "\"";
            const auto target = CellsOf(m.MapData);
            const auto initial = CellsOf(m.initBlock);
            if (target.empty()) {
                Error(where + " 没有目标格子");
                // Nothing below makes sense without a target, and the search for its top row reads
                // target.begin(), which must not happen on an empty set.
                continue;
            }
            if (initial.empty()) Error(where + ": 玩家初始岛屿 (initBlock) 为空");
            for (const Cell& c : initial)
                if (!target.count(c)) {
                    Error(where + ": initBlock 的格子 (" + to_string(c.r) + "," + to_string(c.c) + ") 不在目标 MapData 内");
                    // One stray cell is enough to show that the island is misplaced; without the
                    // break a shifted island would fill the report.
                    break;
                }
            // Starts with all cells of the island, even those outside the target reported above.
            // The final comparison therefore cannot rely on the number of cells alone.
            std::set<Cell> covered = initial;
            std::set<int> ids;
            std::vector<std::pair<int, std::set<Cell>>> guarded;  // blocks of guards and their cells
            int count = 0;
            for (const auto& piece : m.blockValueArr) {
                const auto id = ParseTools::ParseInt(piece);
                if (!id) {
                    Error(where + ": blockValue 项 \"" + piece + "\" 不是地块 ID");
                    continue;
                }
                // Counts every entry that is a number, also repeated and unknown blocks, so that a
                // wrong id does not bring a second, misleading message about too few blocks.
                ++count;
                // A repeated block is not skipped: its cells are laid again and reported as
                // overlaps as well.
                if (!ids.insert(*id).second) Error(where + ": 地块 " + to_string(*id) + " 重复出现");
                const BlockData* block = BlockDatas::Instance().GetBlockDataByID(*id);
                if (!block) {
                    Error(where + ": 地块 " + to_string(*id) + " 不存在 (Json/blockdata)");
                    continue;
                }
                // Remembered for the walking check at the end, which needs the finished target and
                // the starting island rather than the blocks laid so far.
                if (block->clan != 1) guarded.push_back({*id, CellsOf(block->BlockDataList)});
                // Cells outside the target are reported but never enter `covered`, so they cannot
                // make up for a hole elsewhere.
                for (const Cell& c : CellsOf(block->BlockDataList)) {
                    if (!target.count(c))
                        Error(where + ": 地块 " + to_string(*id) + " 的格子 (" + to_string(c.r) + "," + to_string(c.c) + ") 落在目标之外");
                    else if (!covered.insert(c).second)
                        Error(where + ": 地块 " + to_string(*id) + " 的格子 (" + to_string(c.r) + "," + to_string(c.c) + ") 与其他部分重叠");
                }
            }
            if (count < 2 || count > 6) Error(where + ": 应有 2 到 6 个地块, 现有 " + to_string(count));
            // Equal size plus inclusion means the two sets are equal. Size alone would be fooled
            // by a stray island cell standing in for a missing target cell. The shortfall in the
            // message is a subtraction of unsigned numbers, so it is done only when the target is
            // larger: 12 target cells with 10 covered give 2.
            if (covered.size() != target.size() || !std::includes(covered.begin(), covered.end(), target.begin(), target.end()))
                Error(where + ": 初始岛屿与地块没有恰好拼满目标 (差 " + to_string(target.size() > covered.size() ? target.size() - covered.size() : 0) + " 格)");
            // Cells are sorted by row first, so the first one gives the topmost row.
            const int top = target.begin()->r;
            if (top > 6) Error(where + ": 目标的第一行 (" + to_string(top) + ") 应不低于第 6 行");
            // The front rows are top, top + 1 and top + 2. With top = 4, rows 4 to 6 have to leave
            // the first and last column free, while row 7 may use them.
            for (const Cell& c : target)
                if (c.r < top + 3 && (c.c == 0 || c.c == kFrame - 1)) {
                    Error(where + ": 目标最前面三行不能占用第 0 列或第 9 列");
                    break;
                }
            if (!Connected(target)) Warn(where + " 的目标形状不相连");
            // A block of guards lands only where the soldiers can walk to it; one on land cut off
            // from the player's island could never be fought.
            const std::set<Cell> walkable = JoinedTo(target, initial);
            // One walkable cell is enough for a block to count as reachable. Blocks without cells
            // are passed over, because none_of is true for an empty list and would accuse them
            // wrongly. With an empty starting island nothing is walkable, and every guarded block
            // that has cells is reported.
            for (const auto& [id, cells] : guarded)
                if (!cells.empty() && std::none_of(cells.begin(), cells.end(), [&walkable](const Cell& c) { return walkable.count(c) > 0; }))
                    Error(where + ": 地块 " + to_string(id) + " 有守军, 却与玩家初始岛屿隔着海, 士兵过不去");
        }
    }

    // First checks the order of the plan as a whole, then the links of each stage to the other
    // tables. The order checks work on ids grouped by chapter, the link checks on the records
    // themselves.
    void CheckLevelPlan() {
        if (levelplan_.empty()) {
            Error("Json/levelplan: 没有关卡");
            // Leaves before min_element and front() are used below, since both need at least one
            // stage.
            return;
        }
        const int lowest = std::min_element(levelplan_.begin(), levelplan_.end(), [](auto& a, auto& b) { return a.id < b.id; })->id;
        if (levelplan_.front().id != lowest) Error("Json/levelplan: 第一条记录应是 ID 最小的关卡");
        NoDuplicates(levelplan_, [](const LevelplanItem& s) { return s.id; }, "Json/levelplan");
        // The map walks the chapters by rising number, which the comparison with the previous
        // chapter needs, while the ids inside a chapter keep their file order, which the sorting
        // check needs.
        std::map<int, std::vector<int>> byChapter;
        for (const auto& s : levelplan_) byChapter[s.Chapter].push_back(s.id);
        // The lowest possible int, so the first chapter passes with any normal stage id.
        int previousLast = INT_MIN;
        for (auto& [chapter, ids] : byChapter) {
            if (!ChapterDataTools::Instance().GetChapterInfoByID(chapter))
                Error("Json/levelplan: 章节 " + to_string(chapter) + " 不存在 (Json/chapterdata)");
            std::vector<int> sorted = ids;
            std::sort(sorted.begin(), sorted.end());
            if (sorted != ids) Error("Json/levelplan: 章节 " + to_string(chapter) + " 的关卡应按 ID 顺序排列");
            // Within a chapter the ids have to rise by exactly one: 101, 102, 104 gives one error,
            // between 102 and 104. A repeated id is also caught here, because 102 after 102 is not
            // 103.
            for (size_t i = 1; i < sorted.size(); ++i)
                if (sorted[i] != sorted[i - 1] + 1)
                    Error("Json/levelplan: 章节 " + to_string(chapter) + " 的关卡 ID 不连续 (" + to_string(sorted[i - 1]) + " 之后是 " + to_string(sorted[i]) + ")");
            // Between chapters a gap is fine, an overlap is not. If one chapter ends at 110, the
            // next may start at 111 or 201, but not at 110 or 105.
            if (sorted.front() <= previousLast) Error("Json/levelplan: 章节 " + to_string(chapter) + " 的关卡 ID 应大于前一章节");
            previousLast = sorted.back();
        }
        const auto& maps = StageMapDataTools::Instance();
        for (const auto& m : maps.GetAllStageData())
            if (std::none_of(levelplan_.begin(), levelplan_.end(), [&](auto& s) { return s.MapDataId == m.id; }))
                Warn("Json/mapdata: 地图 \"" + m.id + "\" 没有关卡使用");
        // The stages of a chapter share one picture: their cells must not overlap.
        for (auto& [chapter, ids] : byChapter) {
            // Made anew for each chapter, because only stages of the same chapter are drawn
            // together; two chapters may use the same cells.
            std::set<Cell> drawn;
            for (const auto& s : levelplan_) {
                if (s.Chapter != chapter) continue;
                const StagePicture* picture = ChapterDataTools::Instance().GetStagePicture(s.patch);
                // A missing picture is only skipped here; the loop over all stages below reports
                // it.
                if (!picture) continue;
                for (const Cell& c : CellsOf(picture->data))
                    if (!drawn.insert(c).second) {
                        Warn("Json/chapter: 章节 " + to_string(chapter) + " 的关卡图 " + to_string(s.patch) + " 与其他关卡重叠");
                        // One warning per stage is enough, though its remaining cells are then not
                        // added to `drawn`.
                        break;
                    }
            }
        }
        for (const auto& s : levelplan_) {
            const std::string where = "Json/levelplan: 关卡 " + to_string(s.id);
            if (s.stageName.empty()) Error(where + " 没有 stageName");
            // May be null. The checks that need the map's contents test for it again, so a stage
            // with an unknown map still gets its other fields checked.
            const StageMapDataItem* map = maps.GetStageDataByID(s.MapDataId);
            if (!map) Error(where + ": 地图 \"" + s.MapDataId + "\" 不存在 (Json/mapdata)");
            else if (map->name.empty()) Error(where + ": 地图 \"" + s.MapDataId + "\" 没有名字");
            if (!ChapterDataTools::Instance().GetStagePicture(s.patch))
                Error(where + ": 关卡图 " + to_string(s.patch) + " 不在章节图文件中 (Json/chapter/)");
            if (!ChapterDataTools::Instance().GetRangeStagePicture(s.patch))
                Error(where + ": 关卡图 " + to_string(s.patch) + " 不在区域图文件中 (Json/chapter/region/)");
            // The balance panel always stops on red; every zone should still have its row.
            for (float v : {5.0f, 2.0f, 0.5f})
                if (!BalanceDatas::Instance().GetBalanceData(s.BalancingPointID, v))
                    Error(where + ": 平衡点 " + to_string(s.BalancingPointID) + " 缺少区域 " +
                          to_string(static_cast<int>(BalanceDatas::GetPointerType(v))) + " 的数据");
            // The starting soldiers need one cell each on the starting island: 9 soldiers on 9
            // cells pass, 10 are reported. The largest army any row of this balancing point can
            // give is compared, so the smaller ones fit too.
            if (map) {
                const int army = BalanceDatas::Instance().LargestStartingArmy(s.BalancingPointID);
                const int cells = GridTools::CellCount(map->initBlock);
                if (army > cells) Error(where + ": 初始士兵 " + to_string(army) + " 个, 但初始岛屿只有 " + to_string(cells) + " 格");
            }
            // The first comma-separated entry is the enemy of the puzzle battle and is checked on
            // its own. front() needs Split to return at least one piece, even for an empty text.
            const auto entries = ParseTools::Split(s.monsterID, ',');
            const auto enemy = ParseTools::ParseInt(entries.front());
            if (!enemy) Error(where + ": monsterID 的第一项应为拼图模式敌人的 ID");
            else if (!VorlakEnemyTools::Instance().GetEnemyItem(*enemy))
                Error(where + ": 拼图敌人 " + to_string(*enemy) + " 不存在 (Json/monsterdata)");
            std::vector<std::string> problems;
            // BossID has the same form as the guard list of a block, so the same parser reads it.
            const auto bosses = IslandUnitParser::ParseGuards(s.BossID, where + " BossID", &problems);
            // Gets the whole text, including the puzzle enemy at its front, which this parser has
            // to know how to treat.
            const auto monsters = IslandUnitParser::ParseIslandMonsters(s.monsterID, where + " monsterID", &problems);
            Errors(problems);
            int bossUnits = 0;
            for (const auto& b : bosses) {
                bossUnits += b.num;
                CheckIslandMonster(b.data, where + " BossID");
            }
            for (const auto& m : monsters) CheckIslandMonster(m.data, where + " monsterID");
            // Only the sum counts here: a single boss entry with the number 0 is accepted as long
            // as another entry brings at least one unit.
            if (bossUnits == 0) Error(where + ": 没有首领 (BossID), 浮岛战斗无法获胜");
            // StageID is the number of the floating island, not of the stage; the stage's own
            // number is `id`.
            if (!StageBossIslandDataTools::Instance().GetStageBossIslandData(s.StageID))
                Error(where + ": 浮岛 " + to_string(s.StageID) + " 不存在 (Json/Stage/StageBossIslandData)");
            // Here 0 stands for "no chest", while LevelTreasure below uses -1 for it. PerfectValue
            // has no such value and is always required.
            if (s.item != 0) NeedTreasure(s.item, where + " 的 item");
            NeedTreasure(s.PerfectValue, where + " 的 PerfectValue");
            // NeedTreasure above only reports and returns nothing, so the chest is looked up again
            // and may be null. Three rewards pass; from the fourth on they would not be shown.
            if (const TreasureItem* perfect = TreasureTools::Instance().GetTreasureItem(s.PerfectValue))
                if (perfect->treasureRandomItems.size() > 3) Error(where + ": 完美奖励宝箱 " + to_string(s.PerfectValue) + " 超过 3 项, 多出的不会显示");
            if (s.LevelTreasure != -1) NeedTreasure(s.LevelTreasure, where + " 的 LevelTreasure (无宝箱请写 -1)");
            // The scene of the puzzle battle, which StageRecord::fightSceneID hands on. It is an
            // item id, and leaving it out is an error here.
            NeedItem(s.mapValue, where + " 的 mapValue (战斗场景)");
        }
    }

    void CheckTreasures() {
        const auto& chests = TreasureTools::Instance().treasureItems();
        NoDuplicates(chests, [](const TreasureItem& t) { return t.id; }, "Json/Treasure");
        for (const auto& t : chests) {
            const std::string where = "Json/Treasure: 宝箱 " + to_string(t.id);
            std::vector<std::string> problems;
            // The text is parsed a second time just to collect its problems; the checks below use
            // the entries already stored in the chest.
            TreasureTools::ParseValue(t.value, where, &problems);
            Errors(problems);
            if (t.treasureRandomItems.empty()) Error(where + " 没有内容");
            else if (TreasureTools::TotalWeight(t.treasureRandomItems) <= 0) Error(where + " 的权重总和为 0");
            for (const auto& e : t.treasureRandomItems) {
                if (e.num <= 0) Error(where + ": 物品 " + to_string(e.id) + " 的数量应大于 0");
                // A reward id may name a catalogue item or a bag entry. CheckBagAndDialogs keeps
                // the two kinds of number apart, so that one id cannot mean both.
                if (!InCatalog(e.id) && !VorlakBagTools::Instance().GetBagItemByID(e.id))
                    Error(where + ": 物品 " + to_string(e.id) + " 既不在物品表中也不是方块包条目");
            }
            // A chest has to offer at least as many different rewards as one opening hands out.
            // With num = 3 and only two distinct rewards the drawing would not come to an end. The
            // else keeps a num below 1 from being judged twice.
            if (t.num < 1) Error(where + ": num 应至少为 1");
            else if (TreasureTools::Instance().GetDistinctRewardCount(t.id) < t.num)
                Error(where + ": 可能的不同奖励少于 num (" + to_string(t.num) + "), 开箱会停不下来");
            NeedItem(t.openIcon1, where + " 的 openIcon1");
            NeedItem(t.openIcon2, where + " 的 openIcon2");
            NeedItem(t.closeIcon, where + " 的 closeIcon");
        }
    }

    void CheckLadder() {
        const auto& rows = UserLevelTools::Instance().userLevels();
        if (rows.empty()) Error("Json/userlevel: 没有等级");
        for (const auto& r : rows)
            if (r.xp <= 0) Error("Json/userlevel: 等级 " + to_string(r.level) + " 的 xp 应大于 0");
    }

    void CheckHeroes() {
        const auto& heroes = HeroDataTools::Instance().GetAllHeroData();
        NoDuplicates(heroes, [](const HeroDataItem& h) { return h.id; }, "Json/hero");
        const auto& costs = HeroLevelCostTools::Instance();
        const auto& stars = HeroStarTools::Instance();
        // Filled while the heroes are walked, so of two heroes that share a fragment item the
        // later one is reported.
        std::set<int> fragments;
        for (const auto& h : heroes) {
            const std::string where = "Json/hero: 英雄 " + to_string(h.id);
            if (h.HeroName.empty()) Error(where + " 没有名字");
            // With a MaxStar of 3 the values 1 to 3 pass. A MaxStar below 1 always fails, since no
            // start value can then satisfy both limits.
            if (h.InitialStar < 1 || h.InitialStar > h.MaxStar) Error(where + ": InitialStar 应在 1 到 MaxStar 之间");
            // Every star up to the maximum needs its own row, also those below the hero's
            // InitialStar.
            for (int star = 1; star <= h.MaxStar; ++star)
                if (!stars.GetHeroStarItemByStar(star)) Error(where + ": 缺少 " + to_string(star) + " 星的数据 (Json/heroStar)");
            // A highest level of 1 or less means that the cost table offers this hero no level-up
            // at all.
            if (costs.GetStarMaxLevel(h.MaxStar) <= 1) Error(where + ": MaxStar " + to_string(h.MaxStar) + " 没有升级费用 (Json/heroLevelCost)");
            if (!VorlakHeroExclusiveTools::Instance().GetVorlakHeroExclusiveItem(h.exclusive))
                Error(where + ": 专属装备 " + to_string(h.exclusive) + " 不存在 (Json/exclusive)");
            // Both skills are required. The pointer is tested first, so the cooldown is read only
            // from a skill that exists.
            for (int skill : {h.skill1, h.skill2}) {
                const HeroSkillData* s = HeroSkillDataTools::Instance().GetHeroSkillData(skill);
                if (!s) Error(where + ": 技能 " + to_string(skill) + " 不存在 (Json/HeroSkill)");
                else if (!(s->CD >= 1) || !IsWhole(s->CD)) Error(where + ": 技能 " + to_string(skill) + " 的 CD 应为不小于 1 的整数");
            }
            if (!ArmyDatas::Instance().GetSoldier(h.army)) Error(where + ": 兵种 " + to_string(h.army) + " 不存在");
            if (h.Unlock < 1) Error(where + ": Unlock 应至少为 1");
            if (!fragments.insert(h.itemId).second) Error(where + ": 碎片物品 " + to_string(h.itemId) + " 与其他英雄重复");
            // Pairs each id with its field name, so that one loop can name the exact field in the
            // message.
            for (auto [id, what] : std::initializer_list<std::pair<int, const char*>>{
                     {h.itemId, "itemId"}, {h.icon, "icon"}, {h.HeadPefabID, "HeadPefabID"},
                     {h.showPrefabId, "showPrefabId"}, {h.PrefabName, "PrefabName"}})
                NeedItem(id, where + " 的 " + what);
            if (!(h.HP > 0) || !(h.AttackValue > 0) || !(h.AttackSpeed > 0)) Error(where + ": HP、AttackValue、AttackSpeed 应大于 0");
        }
        // One cost row per level from 1, and the star they need never goes down.
        std::vector<HeroLevelCostItem> rows = costs.heroLevelCostItems();
        // Sorts the copy made above, so the shared table keeps its order and the file may list the
        // levels in any order.
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.level < b.level; });
        for (size_t i = 0; i < rows.size(); ++i) {
            // Row i has to hold level i + 1. For the levels 1, 2, 4 the third row is reported; the
            // loop then stops, because every later row would be off as well. A missing level 1 and
            // a repeated level are caught the same way.
            if (rows[i].level != static_cast<int>(i) + 1) {
                Error("Json/heroLevelCost: 等级应从 1 开始逐级排列, 第 " + to_string(i + 1) + " 条是等级 " + to_string(rows[i].level));
                break;
            }
            // Equal stars are fine, as several levels may need the same star. rows[i - 1] is read
            // only from the second row on.
            if (i > 0 && rows[i].requireStar < rows[i - 1].requireStar) Error("Json/heroLevelCost: 等级 " + to_string(rows[i].level) + " 的 Star 比上一级低");
            if (rows[i].costGold <= 0) Error("Json/heroLevelCost: 等级 " + to_string(rows[i].level) + " 的 coin 应大于 0");
        }
        for (const auto& s : stars.heroStarItems()) {
            if (!CarDataTools::Instance().GetCarDataItem(s.CarDataID))
                Error("Json/heroStar: " + to_string(s.star) + " 星的 CarDataID " + to_string(s.CarDataID) + " 不是底板");
        }
        for (const auto& s : HeroSkillDataTools::Instance().heroSkillDatas()) NeedItem(s.icon, "Json/HeroSkill: 技能 " + to_string(s.ID) + " 的 icon");
        for (const auto& e : VorlakHeroExclusiveTools::Instance().exclusiveItems()) {
            const std::string where = "Json/exclusive: 专属装备 " + to_string(e.id);
            NeedItem(e.icon, where + " 的 icon");
            NeedItem(e.itemId, where + " 的 itemId");
            if (e.unclock < 1) Error(where + ": unclock 应至少为 1");
        }
    }

    void CheckShapes() {
        const auto& tools = BaseBlockDataTools::Instance();
        const auto& shapes = tools.baseBlockDataItems();
        NoDuplicates(shapes, [](const BaseBlockDataItem& b) { return b.id; }, "Json/basedata");
        for (int id : {1, 5, 9, 13, 17, 21, 25, BaseBlockDataItem::ToolBlockID})
            if (!tools.GetBaseBlockDataItem(id)) Error("Json/basedata: 缺少方块 " + to_string(id));
        // Adds 1 for each group except the one of the tool block, which does not count towards the
        // required four.
        int groups = 0;
        for (int g : tools.GetAllGroupIds()) groups += g != BaseBlockDataItem::ToolBlockID;
        if (groups < 4) Error("Json/basedata: 至少需要 4 个方块组, 现有 " + to_string(groups));
        for (const auto& s : shapes) {
            const std::string where = "Json/basedata: 方块 " + to_string(s.id);
            if (CellsOf(s.BlockDataList).empty()) Error(where + " 没有格子");
            if (s.BlockDataList.size() > 9 || std::any_of(s.BlockDataList.begin(), s.BlockDataList.end(), [](auto& r) { return r.size() > 9; }))
                Error(where + " 超过 9 x 9");
            std::vector<std::string> problems;
            // BuildPictures writes into the shape it is given, so it works on a copy and the
            // loaded table stays as it was.
            BaseBlockDataItem copy = s;
            BaseBlockDataTools::BuildPictures(copy, where, &problems);
            Errors(problems);
            // A 0 in the picture list is an empty place and only worth a warning, and the loop
            // below leaves it out of the item check.
            if (s.picIDs.empty() || std::count(s.picIDs.begin(), s.picIDs.end(), 0) > 0) Warn(where + ": PicID 有空项");
            for (int pic : s.picIDs)
                if (pic != 0) NeedItem(pic, where + " 的 PicID");
            NeedItem(s.effID, where + " 的 effID");
            // The number of a group has to be the id of a shape that belongs to that same group. A
            // shape in group 5 therefore needs a shape 5 whose own group is 5.
            const BaseBlockDataItem* head = tools.GetBaseBlockDataItem(s.group);
            if (!head || head->group != s.group) Error(where + ": 组 " + to_string(s.group) + " 应是本组中一个方块的 ID");
            // Rotating must come back round, and keep the picture count (the picture index carries over).
            const BaseBlockDataItem* at = &s;
            // Follows the Rotate links until the walk returns to the starting shape: 1, 2, 3, 4, 1
            // closes on the fourth step, and a shape that rotates into itself on the first. The
            // limit of 8 steps ends walks such as 1, 2, 3, 2, 3, which never come back to 1.
            bool closed = false;
            for (int step = 0; step < 8 && at; ++step) {
                const BaseBlockDataItem* next = tools.GetBaseBlockDataItem(at->Rotate);
                if (!next) {
                    Error(where + ": 旋转目标 " + to_string(at->Rotate) + " 不存在");
                    break;
                }
                // Compared with the starting shape, so all shapes along the circle have to carry
                // the same number of pictures.
                if (next->picIDs.size() != s.picIDs.size()) {
                    Error(where + ": 旋转后的方块 " + to_string(next->id) + " 图片数量不同");
                    break;
                }
                at = next;
                if (at->id == s.id) {
                    closed = true;
                    break;
                }
            }
            if (!closed && at) Error(where + ": 旋转不能回到自身");
        }
    }

    void CheckBoards() {
        const auto& boards = CarDataTools::Instance().carDataItems();
        if (boards.empty()) {
            Error("Json/cardata: 没有底板");
            // The check of the lowest board below reads front(), which needs at least one board.
            return;
        }
        NoDuplicates(boards, [](const CarDataItem& c) { return c.id; }, "Json/cardata");
        // Takes the first board for the one with the lowest StarValue, so carDataItems() has to
        // list them by rising StarValue. Above 0, a team with fewer stars than that would find no
        // board.
        if (boards.front().StarValue > 0) Error("Json/cardata: 最低的 StarValue 应为 0, 否则星级少的阵容没有底板");
        for (const auto& b : boards) {
            const std::string where = "Json/cardata: 底板 " + to_string(b.id);
            if (CellsOf(b.BlockDataList).empty()) Error(where + " 没有格子");
            std::vector<std::string> problems;
            const auto groups = CarDataTools::ParseGroups(b.GroupBaseID, where, &problems);
            Errors(problems);
            if (groups.empty()) Error(where + " 没有方块组 (GroupBaseID)");
            // The test of `rows` keeps front() from being called on a board without rows. The
            // width is that of the first row.
            const size_t rows = b.BlockDataList.size(), cols = rows ? b.BlockDataList.front().size() : 0;
            for (const auto& g : groups)
                for (int id : g) {
                    // The size test compares only rows and columns of the two grids, without
                    // rotating: a shape of 3 rows does not fit a board of 2, however wide the
                    // board is. It does not look at which cells of the board are set.
                    const BaseBlockDataItem* shape = BaseBlockDataTools::Instance().GetBaseBlockDataItem(id);
                    if (!shape) Error(where + ": 方块 " + to_string(id) + " 不存在 (Json/basedata)");
                    else if (shape->BlockDataList.size() > rows || (!shape->BlockDataList.empty() && shape->BlockDataList.front().size() > cols))
                        Error(where + ": 方块 " + to_string(id) + " 比底板还大");
                }
            if (b.tableBG != -1) NeedItem(b.tableBG, where + " 的 tableBG (无背景请写 -1)");
        }
    }

    void CheckBagAndDialogs() {
        const auto& bag = VorlakBagTools::Instance().GetAllBagItes();
        // The shapes already claimed by a bag entry; a second entry with the same shape is an
        // error even if its UUID differs.
        std::set<int> shapes;
        NoDuplicates(bag, [](const BagItem& b) { return b.UUID; }, "Json/bag");
        for (const auto& b : bag) {
            const std::string where = "Json/bag: 条目 " + to_string(b.UUID);
            // Rewards hand out bag entries by id through the inventory, which takes catalog ids for itself.
            if (InCatalog(b.UUID)) Error(where + ": UUID 与物品表的 ID 冲突");
            if (!BaseBlockDataTools::Instance().GetBaseBlockDataItem(b.baseID)) Error(where + ": 方块 " + to_string(b.baseID) + " 不存在");
            if (!shapes.insert(b.baseID).second) Error(where + ": 方块 " + to_string(b.baseID) + " 已被其他条目使用");
            // Values above 0 name the stage that unlocks the entry and have to exist in the level
            // plan; 0 and below are not looked up.
            if (b.unlcok > 0 && std::none_of(levelplan_.begin(), levelplan_.end(), [&](auto& s) { return s.id == b.unlcok; }))
                Error(where + ": 解锁关卡 " + to_string(b.unlcok) + " 不存在");
        }
        if (EatDialogTools::Instance().eatDialogItems().empty()) Error("Json/Dialog/EatDialog: 至少需要一句台词");
        for (const auto& d : EatDialogTools::Instance().eatDialogItems())
            if (d.msg.empty()) Error("Json/Dialog/EatDialog: 台词 " + to_string(d.id) + " 为空");
    }

    // Every corner needs a model for each neighbour value from 0 to 7, which makes 4 x 8 = 32
    // lookups. A gap is reported with its corner and value.
    void CheckCorners() {
        for (PosName pos : {PosName::lt, PosName::rt, PosName::lb, PosName::rb})
            for (int v = 0; v < 8; ++v)
                if (ItemDatas::Instance().GetPosPrefabName(pos, v).empty())
                    Error("Json/mode: 角落 " + std::string(ItemDatas::NameOf(pos)) + " 缺少邻接值 " + to_string(v) + " 的模型");
        // The five parts of each floating island are item ids; a missing one is reported with the
        // number of the island, not with the name of the field.
        for (const auto& s : StageBossIslandDataTools::Instance().stageBossIslandDatas())
            for (int id : {s.staticPartID, s.blockItemID, s.breadableItemID, s.blockItemOutlineID, s.breadableItemOutlineID})
                NeedItem(id, "Json/Stage/StageBossIslandData: 浮岛 " + to_string(s.id));
    }

    // Templates and pictures arrive with the issues that build them; until then they are warnings.
    void CheckResourcePaths() {
        // The endings Find may try, since a path in the catalogue does not say which kind of file
        // it means.
        static const std::vector<std::string> kinds = {".prefab", ".png", ".scene", ".mat", ".wav", ".ogg", ".json", ".txt"};
        std::set<std::string> reported;
        for (const auto& g : Catalog().gameItems()) {
            // The insert both tests and remembers the path, so a resource shared by several items
            // is looked up once and reported under the first of them. Empty paths are left out
            // because CheckCatalog reports them.
            if (g.prefabPath.empty() || !reported.insert(g.prefabPath).second) continue;
            if (!engine::Resources::Get().Find(g.prefabPath, kinds))
                Warn("Json/GameItems/GameItems: 物品 " + to_string(g.id) + " (" + g.name + ") 的资源 \"" + g.prefabPath + "\" 尚不存在");
        }
    }
};

}  // namespace

// Reloads the shared tables on the way, so pointers and references taken from them before this
// call should not be used after it.
ContentValidator::Report ContentValidator::Check() {
    Checker checker;
    checker.Run();
    // The explicit move is needed: the report is a member, and a return statement moves on its own
    // only whole local objects.
    return std::move(checker.report);
}

// Prints errors first, then warnings, each in the order the checks found them, and a summary line
// even when there is nothing to report. Only errors go into the result, so 0 can still come with
// warnings.
int ContentValidator::RunContentCheck(std::ostream& out) {
    const Report report = Check();
    for (const auto& e : report.errors) out << "错误: " << e << '\n';
    for (const auto& w : report.warnings) out << "警告: " << w << '\n';
    out << "内容检查完成: " << report.errors.size() << " 个错误, " << report.warnings.size() << " 个警告\n";
    return static_cast<int>(report.errors.size());
}
