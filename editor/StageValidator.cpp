/*
 * Checks one stage against the rules it must meet and collects each problem as a rule tag with a
 * Chinese message, so an empty result means nothing was found. The grids are first turned into
 * ordered sets of cells, which makes containment, overlap and coverage simple set lookups. The
 * covered set starts as the starting island and grows block by block, so the coverage check must
 * come after the block loop. A problem does not stop the later checks, and the stage itself is not
 * changed.
 */
#include "editor/StageValidator.h"

#include <algorithm>
#include <set>

#include "config/army/ArmyDatas.h"
#include "config/army/IslandUnitParser.h"
#include "config/stage/BalanceDatas.h"

using std::to_string;

namespace {
// The defaulted comparison orders by row, then column, so the first cell of a set lies in its
// topmost row.
struct Cell {
    int i, j;
    auto operator<=>(const Cell&) const = default;
};
std::set<Cell> CellsOf(const IntGrid& g) {
    std::set<Cell> cells;
    for (int i = 0; i < static_cast<int>(g.size()); ++i)
        for (int j = 0; j < static_cast<int>(g[i].size()); ++j)
            if (g[i][j] == 1) cells.insert({i, j});
    return cells;
}
std::string At(Cell c) { return "第 " + to_string(c.i + 1) + " 行第 " + to_string(c.j + 1) + " 列"; }

// Digits only, as the level plan's ids are: no sign, no letters, within the table's int range.
bool IsStageNumber(const std::string& id) {
    // The length limit comes before stoll, since ten digits always fit a long long. Refusing a
    // leading zero rules out "0" and gives each number a single spelling, so ids can be compared
    // as strings.
    if (id.empty() || id.size() > 10 || id.front() == '0') return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return std::stoll(id) <= StageValidator::kMaxStageId;
}

}  // namespace

bool StageValidator::HasRule(const std::vector<StageProblem>& problems, StageRule rule) {
    return std::any_of(problems.begin(), problems.end(), [&](const StageProblem& p) { return p.rule == rule; });
}

std::vector<StageProblem> StageValidator::Validate(const CreateStageData& stage, const Context& context) {
    std::vector<StageProblem> out;
    auto add = [&](StageRule rule, std::string message) { out.push_back({rule, std::move(message)}); };

    // At most one id problem is reported. The context's list must leave out this stage's own id,
    // or the stage would clash with itself.
    if (stage.StageID.empty()) add(StageRule::StageId, "关卡没有 ID");
    else if (!IsStageNumber(stage.StageID))
        add(StageRule::StageId, "关卡 ID " + stage.StageID + " 应为 1 到 " + to_string(kMaxStageId) + " 之间的整数");
    else if (std::count(context.otherStageIds.begin(), context.otherStageIds.end(), stage.StageID))
        add(StageRule::StageId, "关卡 ID " + stage.StageID + " 已被另一个关卡使用");
    if (stage.StageName.empty()) add(StageRule::StageName, "关卡没有名字");

    const auto target = CellsOf(stage.mapData);
    const auto initial = CellsOf(stage.initIslandData);
    if (target.empty()) add(StageRule::MapEmpty, "目标形状 (地图层) 一个格子也没有");
    if (initial.empty()) add(StageRule::InitEmpty, "玩家初始岛屿 (初始岛层) 是空的");
    for (Cell c : initial)
        if (!target.count(c)) {
            add(StageRule::InitOutsideMap, "初始岛屿的格子 (" + At(c) + ") 不在目标形状内");
            break;
        }

    // Missing blocks count too: five found and two missing make 7, which is over the limit.
    const int count = static_cast<int>(stage.blocks.size() + stage.missingBlocks.size());
    if (count < 2 || count > 6) add(StageRule::BlockCount, "关卡应有 2 到 6 个地块, 现在有 " + to_string(count) + " 个");
    for (int id : stage.missingBlocks) add(StageRule::BlockMissing, "地块 " + to_string(id) + " 在地块表中找不到, 请删除它或重新添加");

    std::set<Cell> covered = initial;
    for (const auto& [id, block] : stage.blocks) {
        const std::string name = "地块 " + to_string(id);
        if (id <= 2) add(StageRule::BlockId, name + ": ID 必须大于 2 (1 是玩家岛屿, 2 是目标)");
        if (block.clan != 1 && block.clan != 2)
            add(StageRule::BlockClan, name + " 的阵营 " + to_string(block.clan) + " 无效 (1 是资源地块, 2 是敌方地块)");
        const auto cells = CellsOf(block.BlockDataList);
        if (cells.empty()) add(StageRule::BlockEmpty, name + " 一个格子也没有");
        bool outside = false, overlap = false;
        for (Cell c : cells) {
            if (!target.count(c)) {
                if (!outside) add(StageRule::BlockOutsideMap, name + " 的格子 (" + At(c) + ") 在目标形状之外");
                // A failed insert means the starting island or an earlier block already holds the
                // cell. Cells outside the target never enter the covered set.
                outside = true;
            } else if (!covered.insert(c).second) {
                if (!overlap) add(StageRule::BlockOverlap, name + " 的格子 (" + At(c) + ") 与初始岛屿或其他地块重叠");
                overlap = true;
            }
        }

        std::vector<std::string> parseProblems;
        const auto guards = IslandUnitParser::ParseGuards(block.monster, name, &parseProblems);
        for (const auto& p : parseProblems) add(StageRule::GuardText, p + " (守卫的写法: 怪物ID,数量:怪物ID,数量)");
        int total = 0;
        for (const auto& g : guards) {
            total += g.num;
            if (g.num == 0) add(StageRule::GuardZero, name + " 的守卫 " + to_string(g.data.ID) + " 数量为 0, 关卡会加载不完");
            if (!ArmyDatas::Instance().GetSoldier(g.data.ChangeSoldierID))
                add(StageRule::ChangeSoldier, name + " 的守卫 " + to_string(g.data.ID) + " 被收服后要变成的兵种 " +
                                                  to_string(g.data.ChangeSoldierID) + " 不存在 (Json/Armydata)");
        }
        // Any clan but 1 is treated as an enemy here, so an invalid clan without guards gets two
        // problems.
        if (block.clan != 1 && total == 0)
            add(StageRule::EnemyWithoutGuards, name + " 是敌方地块却没有守卫, 战斗永远不会结束 (请添加守卫或设为资源地块)");
        if (total > static_cast<int>(cells.size()))
            add(StageRule::GuardsOverCells, name + " 有 " + to_string(total) + " 个守卫, 但只有 " + to_string(cells.size()) + " 个格子");
    }
    if (!target.empty() && covered != target) {
        int holes = 0;
        // Counts target cells only, because starting cells outside the target also make the two
        // sets differ without leaving a hole.
        for (Cell c : target) holes += !covered.count(c);
        if (holes > 0) add(StageRule::NotCovered, "初始岛屿和地块没有拼满目标形状, 还差 " + to_string(holes) + " 格");
    }

    if (!target.empty()) {
        // Rows count from 0: a top of 6 is shown as row 7 and still passes, and the edge check
        // then covers rows 6 to 8.
        const int top = target.begin()->i;
        if (top > 6) add(StageRule::TopRow, "目标形状从第 " + to_string(top + 1) + " 行才开始, 最晚应从第 7 行开始");
        for (Cell c : target)
            if (c.i < top + 3 && (c.j == 0 || c.j == GridTools::StageFrame - 1)) {
                add(StageRule::EdgeColumns, "目标形状最前面的三行不能占用最左或最右一列 (" + At(c) + ")");
                break;
            }
    }

    // Without a balancing point the army size is unknown and the check is skipped; an army exactly
    // filling the island passes.
    if (context.balancingPoint && !initial.empty()) {
        const int army = BalanceDatas::Instance().LargestStartingArmy(*context.balancingPoint);
        if (army > static_cast<int>(initial.size()))
            add(StageRule::ArmyOverInit, "平衡点 " + to_string(*context.balancingPoint) + " 最多派出 " + to_string(army) +
                                             " 个士兵, 但初始岛屿只有 " + to_string(initial.size()) + " 格");
    }
    return out;
}
