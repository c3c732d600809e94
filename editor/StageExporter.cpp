/*
 * Turns the working stages into a full copy of the game's assets whose map, block and level plan
 * tables include them. Export first gives each working stage a plan (level id, balancing point,
 * boss island) and validates it, and one problem cancels the run before the disk is touched. It
 * then copies the assets into a staging folder, rewrites the three tables there and renames the
 * folder into place. PlanForWorkingStage computes the same plan for a single stage without
 * exporting. Messages for the designer gather in the result's lines along the way.
 */
#include "editor/StageExporter.h"

#include <algorithm>

#include "config/core/Constances.h"
#include "config/stage/BalanceDatas.h"
#include "config/stage/StageBossIslandDataTools.h"
#include "editor/StageValidator.h"
#include "editor/WorkingListFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using std::to_string;

namespace {
// A missing file, malformed JSON (parsed without exceptions) and a root that is not an array all
// come back as an empty array, which Export refuses and PlanFor answers with no plan.
ordered_json ReadLevelplan() {
    auto text = engine::Resources::Get().ReadText(Constances::StageMgr_LevelplanPath);
    if (!text) return ordered_json::array();
    ordered_json rows = ordered_json::parse(*text, nullptr, false);
    return rows.is_array() ? rows : ordered_json::array();
}
// A missing key or a value of another type reads as 0; a number written as 3.0 is a float in JSON
// terms and also gives 0.
int IntOf(const ordered_json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}
std::string TextOf(const ordered_json& row, const char* key) {
    auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : "";
}
// Working stages the level plan does not reach yet, in working-list order.
std::vector<std::string> NewStages(const MakeMapData& data, const ordered_json& levelplan) {
    // The order matters: a stage's position in this list becomes its offset when new level ids are
    // handed out.
    std::vector<std::string> ids;
    for (const auto& m : data.mapTempDatas) {
        bool reached = std::any_of(levelplan.begin(), levelplan.end(), [&](const ordered_json& r) { return TextOf(r, "MapDataId") == m.id; });
        if (!reached) ids.push_back(m.id);
    }
    return ids;
}
// A working record replaces the game record with the same key in place, and unmatched ones are
// appended. For example, game A, B with working B', C gives A, B', C, so existing rows keep their
// order.
template <class T, class Key>
std::vector<T> Merge(std::vector<T> game, const std::vector<T>& working, Key key) {
    for (const auto& w : working) {
        auto it = std::find_if(game.begin(), game.end(), [&](const T& g) { return key(g) == key(w); });
        if (it != game.end()) *it = w;
        else game.push_back(w);
    }
    return game;
}
std::string LevelplanLines(const ordered_json& rows) {
    std::string text = "[\n";
    for (size_t n = 0; n < rows.size(); ++n) text += "  " + rows[n].dump() + (n + 1 < rows.size() ? ",\n" : "\n");
    return text + "]\n";
}
}  // namespace

// A map already in the level plan keeps the ids of the first row that uses it. Otherwise the id
// follows the highest one in use: with a highest id of 40, newIndex 0 gives 41 and newIndex 1
// gives 42. The balancing point and island then come from the first row. Only an unknown map with
// an empty level plan gets no plan.
std::optional<StageExporter::StagePlan> StageExporter::PlanFor(const std::string& mapId, const ordered_json& levelplan, int newIndex) {
    for (const auto& row : levelplan)
        if (TextOf(row, "MapDataId") == mapId)
            return StagePlan{IntOf(row, "id"), IntOf(row, "BalancingPointID"), IntOf(row, "StageID"), false};
    if (levelplan.empty()) return std::nullopt;
    const ordered_json& first = levelplan.front();
    int most = 0;
    for (const auto& row : levelplan) most = std::max(most, IntOf(row, "id"));
    return StagePlan{most + 1 + newIndex, IntOf(first, "BalancingPointID"), IntOf(first, "StageID"), true};
}

std::optional<StageExporter::StagePlan> StageExporter::PlanForWorkingStage(const MakeMapData& data, const std::string& mapId) {
    const ordered_json levelplan = ReadLevelplan();
    const auto fresh = NewStages(data, levelplan);
    auto at = std::find(fresh.begin(), fresh.end(), mapId);
    // An id that is not among the new stages gets index 0. For a map already in the plan the index
    // is ignored; for one absent from the working list it means the next free id.
    return PlanFor(mapId, levelplan, at == fresh.end() ? 0 : static_cast<int>(at - fresh.begin()));
}

StageExporter::Result StageExporter::Export(const MakeMapData& data, const fs::path& exportFolder) {
    Result result;
    auto& lines = result.lines;
    const ordered_json gameLevelplan = ReadLevelplan();
    if (gameLevelplan.empty()) {
        lines.push_back("游戏的关卡表 (Json/levelplan) 读不到或是空的, 无法导出");
        return result;
    }
    if (data.mapTempDatas.empty()) {
        lines.push_back("工作列表中还没有关卡, 请先保存一个关卡");
        return result;
    }

    // Every working stage must be playable before anything is written.
    const auto fresh = NewStages(data, gameLevelplan);
    // The pointers refer to elements of data.mapTempDatas, so that vector must not change while
    // the plans are in use.
    std::vector<std::pair<const StageDataItem*, StagePlan>> plans;
    bool valid = true;
    for (const auto& m : data.mapTempDatas) {
        auto at = std::find(fresh.begin(), fresh.end(), m.id);
        const auto plan = PlanFor(m.id, gameLevelplan, at == fresh.end() ? 0 : static_cast<int>(at - fresh.begin()));
        StageValidator::Context context;
        // The stage itself is left out by address and not by id, so a second record with the same
        // id still shows up among the others.
        for (const auto& other : data.mapTempDatas)
            if (&other != &m) context.otherStageIds.push_back(other.id);
        if (plan) context.balancingPoint = plan->balancingPoint;
        for (const auto& p : StageValidator::Validate(data.LoadStage(m, true), context)) {
            lines.push_back("关卡 " + m.id + ": " + p.message);
            valid = false;
        }
        // Dereferencing is allowed because the level plan was found non-empty above, and PlanFor
        // then returns a plan for any id.
        plans.emplace_back(&m, *plan);
    }
    if (!valid) {
        lines.insert(lines.begin(), "导出已取消, 请先解决以下问题:");
        return result;
    }

    const fs::path source = engine::Resources::Get().root();
    const fs::path target = exportFolder / "assets";
    // The copy is built beside the target, so a failed copy or table write leaves the previous
    // export in place.
    const fs::path staging = exportFolder / "assets.new";
    // The copy must neither land inside the shipped assets nor replace the store we read from.
    if (WorkingListFile::IsInside(exportFolder, source) || WorkingListFile::IsInside(source, exportFolder)) {
        lines.push_back("导出文件夹 " + exportFolder.string() + " 与游戏资源 " + source.string() + " 重叠, 无法导出");
        return result;
    }
    std::error_code ec;
    // Leftovers of an interrupted export go first, because the copy reports an error on files that
    // already exist. The copy creates the staging folder but not its parents, hence
    // create_directories. Only the copy's error is tested, since each call overwrites ec.
    fs::remove_all(staging, ec);
    fs::create_directories(exportFolder, ec);
    fs::copy(source, staging, fs::copy_options::recursive, ec);
    if (ec) {
        lines.push_back("复制游戏资源失败: " + ec.message());
        fs::remove_all(staging, ec);
        return result;
    }

    // New rows go into this copy, so the front and back of gameLevelplan remain the templates for
    // every new stage.
    ordered_json levelplan = gameLevelplan;
    for (const auto& [m, plan] : plans) {
        // Filled before the tables are written, so it can hold entries even when the export fails
        // later.
        result.stages[m->id] = plan.levelplanId;
        if (!plan.isNew) {
            lines.push_back("关卡 " + m->id + " 已在关卡表中 (关卡 " + to_string(plan.levelplanId) + "), 地图和地块已更新");
            continue;
        }
        // Ids stay consecutive only at the end of the last chapter; the fight is the opening
        // stage's, gentle enough that a fresh stage plays through before anyone tunes it.
        ordered_json row = gameLevelplan.back();
        const ordered_json& opening = gameLevelplan.front();
        // A key the opening row lacks keeps the value taken from the last row.
        for (const char* key : {"BalancingPointID", "monsterID", "BossID", "StageID"})
            if (opening.contains(key)) row[key] = opening[key];
        row["id"] = plan.levelplanId;
        row["stageName"] = m->name;
        row["MapDataId"] = m->id;
        row["LevelTreasure"] = -1;
        levelplan.push_back(row);
        lines.push_back("关卡 " + m->id + " 加入关卡表, 编号 " + to_string(plan.levelplanId) + " (第 " + to_string(IntOf(row, "Chapter")) +
                        " 章); 奖励和关卡图沿用关卡 " + to_string(IntOf(gameLevelplan.back(), "id")) + ", 首领、怪物和平衡点沿用关卡 " +
                        to_string(IntOf(opening, "id")) + ", 请在 Json/levelplan 中调整");
        // Missing island or balance data is only reported here; it does not stop the export.
        if (!StageBossIslandDataTools::Instance().GetStageBossIslandData(plan.bossIsland))
            lines.push_back("  还缺: 浮岛 " + to_string(plan.bossIsland) + " (Json/Stage/StageBossIslandData)");
        for (float v : {5.0f, 2.0f, 0.5f})
            if (!BalanceDatas::Instance().GetBalanceData(plan.balancingPoint, v))
                lines.push_back("  还缺: 平衡点 " + to_string(plan.balancingPoint) + " 区域 " +
                                to_string(static_cast<int>(BalanceDatas::GetPointerType(v))) + " (Json/BalancingPoint)");
        lines.push_back("  关卡图 " + to_string(IntOf(row, "patch")) + " 与原关卡共用, 请在 Json/chapter 中为它画一块");
    }

    const auto maps = Merge(data.mapDatas, data.mapTempDatas, [](const StageDataItem& m) { return m.id; });
    const auto blocks = Merge(data.blockDatas, data.blockTempDatas, [](const BlockData& b) { return b.id; });
    // The writes run in order and stop at the first failure, so the message concerns that table.
    std::string error;
    if (!WorkingListFile::Write(staging / "Json/mapdata.json", WorkingListFile::ToLines(maps), error) ||
        !WorkingListFile::Write(staging / "Json/blockdata.json", WorkingListFile::ToLines(blocks), error) ||
        !WorkingListFile::Write(staging / "Json/levelplan.json", LevelplanLines(levelplan), error)) {
        lines.push_back("写入导出的表格失败: " + error);
        fs::remove_all(staging, ec);
        return result;
    }
    for (const char* stray : {"Json/mapdata.json.bak", "Json/blockdata.json.bak", "Json/levelplan.json.bak"}) fs::remove(staging / stray, ec);
    // The old export has to go first because a directory cannot be renamed onto a non-empty one.
    // Both folders share a parent, so the rename moves no file contents.
    fs::remove_all(target, ec);
    fs::rename(staging, target, ec);
    if (ec) {
        lines.push_back("替换旧的导出失败: " + ec.message());
        return result;
    }
    result.ok = true;
    // The assets path is set on success only, after the rename has made it exist.
    result.assets = target;
    lines.insert(lines.begin(), "已导出到 " + target.string() + " (" + to_string(data.mapTempDatas.size()) + " 个关卡)");
    return result;
}
