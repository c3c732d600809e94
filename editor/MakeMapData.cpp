/*
 * Holds the game's stages and blocks beside the editor's working ones, and writes only the working
 * lists to disk. Reload fills all four lists from the tables and the current working folder, so it
 * has to run before lookups, id choices or saves mean anything. A stage leaves the lists as an
 * independent copy through LoadStage and returns through SaveData, which checks its ids, replaces
 * the records, drops unused blocks and writes both files. Duplicating goes through that same pair,
 * while deleting and renaming change the working list directly and then write it.
 */
#include "editor/MakeMapData.h"

#include <algorithm>
#include <set>

#include "config/core/ParseTools.h"
#include "config/core/TableLoader.h"
#include "editor/WorkingListFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "player/PlayerDataTools.h"

namespace fs = std::filesystem;

namespace {
// Brings both grids to the stage frame, so later code can index them without checking sizes, and
// rebuilds the split ids from blockValue, which is the text the rest of this code reads.
void Normalize(std::vector<StageDataItem>& maps) {
    for (auto& m : maps) {
        GridTools::Normalize(m.MapData, GridTools::StageFrame, GridTools::StageFrame);
        GridTools::Normalize(m.initBlock, GridTools::StageFrame, GridTools::StageFrame);
        m.blockValueArr = ParseTools::Split(m.blockValue, ',');
    }
}
void Normalize(std::vector<BlockData>& blocks) {
    for (auto& b : blocks) GridTools::Normalize(b.BlockDataList, GridTools::StageFrame, GridTools::StageFrame);
}
// Keeps order and repeats, and silently drops pieces that are not numbers: "3,x,5" gives 3 and 5.
std::vector<int> BlockIdsOf(const StageDataItem& m) {
    std::vector<int> ids;
    for (const auto& piece : ParseTools::Split(m.blockValue, ','))
        if (auto id = ParseTools::ParseInt(piece)) ids.push_back(*id);
    return ids;
}
// The file in the working folder wins, even if its list is empty. Without a readable one the
// bundled table is used, and without that the list starts empty.
template <class T>
std::vector<T> ReadWorking(const fs::path& file, const std::string& fallback) {
    if (auto rows = WorkingListFile::Read<T>(file)) return std::move(*rows);
    // Before the first save the working list may still come with the assets.
    if (engine::Resources::Get().Find(fallback, {".json"})) return TableLoader::LoadList<T>(fallback);
    return {};
}
}  // namespace

// A folder set explicitly wins; otherwise the working files go in "Editor" next to the player's
// data file.
fs::path MakeMapData::BaseFolder() const {
    if (!folder_.empty()) return folder_;
    return PlayerDataTools::Instance().filePath().parent_path() / "Editor";
}

fs::path MakeMapData::Folder() const { return set_.empty() ? BaseFolder() : BaseFolder() / set_; }

// Opens a named folder under the base folder, or the base folder itself for blank input. set_
// changes only after every check has passed, so a refusal leaves the current set and its lists as
// they were.
bool MakeMapData::OpenWorkingSet(const std::string& typed, std::string& message) {
    const std::string text(ParseTools::Trim(typed));
    fs::path rel;
    if (!text.empty()) {
        const bool absolute = text.front() == '/' || text.front() == '\\' || fs::path(text).is_absolute();
        const auto parts = ParseTools::Split(text, '/');
        bool plain = !absolute && !parts.empty();
        // Each part is checked on its own, so "a/../b" fails on its middle part even though the
        // path as a whole would stay inside.
        for (const auto& part : parts) plain = plain && WorkingListFile::IsSafeFileName(part);
        // The export and the play-test profile live beside the working files.
        if (plain && (parts.front() == "Export" || parts.front() == "PlayData")) plain = false;
        if (!plain) {
            message = "工作文件夹 \"" + text + "\" 不可用: 只能填写 " + BaseFolder().string() + " 下的文件夹名, 用 / 分隔, 不能含 .. 或 \\ :";
            return false;
        }
        for (const auto& part : parts) rel /= part;
    }
    // Joining an empty path would add a trailing separator, so the base folder is used as it is.
    // Folder() makes the same distinction.
    const fs::path target = rel.empty() ? BaseFolder() : BaseFolder() / rel;
    // A link inside the folder may still lead out of it, or into the shipped assets.
    if (!WorkingListFile::IsInside(target, BaseFolder()) || WorkingListFile::IsInside(target, engine::Resources::Get().root())) {
        message = "工作文件夹 " + target.string() + " 在编辑器文件夹之外或在游戏资源里, 未打开";
        return false;
    }
    // Must come before Reload, which finds the working files through Folder().
    set_ = rel;
    Reload();
    message = "工作文件: " + (Folder() / kMapFile).string() + " (" + std::to_string(mapTempDatas.size()) + " 个关卡)";
    return true;
}

// Replaces all four lists, so pointers handed out earlier by FindStage, GetBlockData or Search no
// longer hold.
void MakeMapData::Reload() {
    mapDatas = TableLoader::LoadList<StageDataItem>(mapDataPath);
    blockDatas = TableLoader::LoadList<BlockData>(blockDataPath);
    mapTempDatas = ReadWorking<StageDataItem>(Folder() / kMapFile, mapDataTempPath);
    blockTempDatas = ReadWorking<BlockData>(Folder() / kBlockFile, blockDataTempPath);
    Normalize(mapDatas);
    Normalize(mapTempDatas);
    Normalize(blockDatas);
    Normalize(blockTempDatas);
}

// Returns the first record with exactly this id, or null. The pointer goes into the list itself
// and lasts only until that list is changed or reloaded.
const StageDataItem* MakeMapData::FindStage(const std::string& id, bool isTemp) const {
    const auto& list = isTemp ? mapTempDatas : mapDatas;
    auto it = std::find_if(list.begin(), list.end(), [&](const StageDataItem& m) { return m.id == id; });
    return it == list.end() ? nullptr : &*it;
}

const BlockData* MakeMapData::GetBlockData(int id, bool isTemp) const {
    const auto& list = isTemp ? blockTempDatas : blockDatas;
    auto it = std::find_if(list.begin(), list.end(), [&](const BlockData& b) { return b.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Builds the editable copy; changing it never touches the lists. Block ids that cannot be resolved
// are collected in missingBlocks instead of making the load fail.
CreateStageData MakeMapData::LoadStage(const StageDataItem& record, bool isTemp) const {
    CreateStageData stage;
    stage.StageID = record.id;
    stage.StageName = record.name;
    stage.mapData = record.MapData;
    stage.initIslandData = record.initBlock;
    GridTools::Normalize(stage.mapData, GridTools::StageFrame, GridTools::StageFrame);
    GridTools::Normalize(stage.initIslandData, GridTools::StageFrame, GridTools::StageFrame);
    for (int id : BlockIdsOf(record)) {
        // A repeated id counts once, whether its block was found or not: "5,5,9" with no record
        // for 9 gives one block 5 and one missing 9.
        if (stage.HasBlock(id) || std::count(stage.missingBlocks.begin(), stage.missingBlocks.end(), id)) continue;
        // A working stage saved from a game stage may still lean on the game's blocks.
        const BlockData* b = GetBlockData(id, isTemp);
        if (!b && isTemp) b = GetBlockData(id, false);
        if (!b) {
            stage.missingBlocks.push_back(id);
            continue;
        }
        BlockData copy = *b;
        copy.islandMonsterDatas.clear();
        stage.blocks.emplace_back(id, std::move(copy));
    }
    return stage;
}

// One above the highest numeric id in both stage lists. Ids that are not numbers are ignored: "7",
// "boss" and "12" give 13, and empty lists give 1.
int MakeMapData::GetSingleMapID() const {
    int most = 0;
    for (const auto* list : {&mapDatas, &mapTempDatas})
        for (const auto& m : *list)
            if (auto n = ParseTools::ParseInt(m.id)) most = std::max(most, *n);
    return most + 1;
}

// Looks at block records and also at the ids stages merely list, so an id whose record is missing
// is not handed out again. Pass the stage being edited to count its unsaved blocks too. With
// nothing above 2 the answer is 3.
int MakeMapData::GetSingleBlockID(const CreateStageData* stage) const {
    // 1 is the player's island and 2 the target in every stage.
    int most = 2;
    for (const auto* list : {&blockDatas, &blockTempDatas})
        for (const auto& b : *list) most = std::max(most, b.id);
    for (const auto* list : {&mapDatas, &mapTempDatas})
        for (const auto& m : *list)
            for (int id : BlockIdsOf(m)) most = std::max(most, id);
    if (stage)
        for (const auto& entry : stage->blocks) most = std::max(most, entry.first);
    return most + 1;
}

// Returns the reason a block id cannot be used by this stage, or an empty string when it can.
// Block ids are shared by all stages, so saving a block under a taken id would change another
// stage's block.
std::string MakeMapData::BlockIdProblem(int id, const std::string& stageId) const {
    if (id <= 2) return "地块 ID 必须大于 2 (1 是玩家岛屿, 2 是目标)";
    for (const auto* list : {&mapTempDatas, &mapDatas})
        for (const auto& m : *list) {
            // Skips the stage's own record in both lists, so a working copy of a game stage may
            // keep that stage's block ids.
            if (m.id == stageId) continue;
            auto ids = BlockIdsOf(m);
            if (std::count(ids.begin(), ids.end(), id)) return "地块 ID " + std::to_string(id) + " 已被关卡 " + m.id + " 使用";
        }
    // A record no stage uses would still be replaced on export.
    auto ownIds = [&](bool isTemp) {
        const StageDataItem* own = FindStage(stageId, isTemp);
        return own ? BlockIdsOf(*own) : std::vector<int>{};
    };
    // Each block table is compared with the stage record from the same side. If game stage "12"
    // lists block 7, a working stage "12" may keep 7, but a game block 9 that "12" does not list
    // is refused.
    for (bool isTemp : {true, false}) {
        auto own = ownIds(isTemp);
        if (GetBlockData(id, isTemp) && !std::count(own.begin(), own.end(), id))
            return "地块 ID " + std::to_string(id) + " 已在" + (isTemp ? "工作地块表" : "游戏地块表") + "中";
    }
    return "";
}

// Returns the reason an id is refused, or an empty string. The form is checked even for `except`,
// which only skips the search for a stage already using the id. Length is counted in bytes, so
// non-ASCII ids reach 32 sooner.
std::string MakeMapData::StageIdProblem(const std::string& id, const std::string& except) const {
    if (ParseTools::Trim(id).empty()) return "关卡 ID 不能为空";
    if (id.size() > 32) return "关卡 ID 太长";
    // Unsigned matters here: as signed chars, the bytes of non-ASCII text would be negative and
    // count as control characters.
    for (unsigned char c : id)
        if (c < 0x20 || c == ',' || c == '"' || c == '\\') return "关卡 ID 不能含有逗号、引号或控制字符";
    if (id == except) return "";
    if (FindStage(id, true)) return "关卡 ID " + id + " 已在工作列表中";
    if (FindStage(id, false)) return "关卡 ID " + id + " 已是游戏中的关卡";
    return "";
}

// Working stages come first, then the game's; a stage in both lists gives two rows, told apart by
// the flag. The match is case-sensitive, and the rows point into the lists, so search again after
// any change.
std::vector<MakeMapData::StageRow> MakeMapData::Search(const std::string& query) const {
    std::vector<StageRow> rows;
    auto matches = [&](const StageDataItem& m) {
        return query.empty() || m.id.find(query) != std::string::npos || m.name.find(query) != std::string::npos;
    };
    for (const auto& m : mapTempDatas)
        if (matches(m)) rows.push_back({&m, true});
    for (const auto& m : mapDatas)
        if (matches(m)) rows.push_back({&m, false});
    return rows;
}

// All refusals, and the request to confirm an overwrite, come before the first change to the
// lists, so none of them leaves a half-saved stage.
MakeMapData::SaveResult MakeMapData::SaveData(const CreateStageData& stage, bool overwrite) {
    SaveResult result;
    // Passing the stage's own id as the exception leaves only the form check; an existing working
    // stage is handled by `overwrite` below.
    if (std::string why = StageIdProblem(stage.StageID, stage.StageID); !why.empty()) return {SaveStatus::Refused, why};
    auto existing = std::find_if(mapTempDatas.begin(), mapTempDatas.end(), [&](auto& m) { return m.id == stage.StageID; });
    if (existing != mapTempDatas.end() && !overwrite)
        return {SaveStatus::NeedsConfirm, "工作列表中已有关卡 " + stage.StageID + ", 再按一次保存将覆盖它"};
    for (const auto& [id, block] : stage.blocks)
        if (std::string why = BlockIdProblem(id, stage.StageID); !why.empty()) return {SaveStatus::Refused, why};

    StageDataItem record;
    record.id = stage.StageID;
    record.name = stage.StageName;
    record.MapData = stage.mapData;
    record.initBlock = stage.initIslandData;
    // Built from the blocks actually held, so ids in missingBlocks drop out of the saved record.
    record.blockValue = stage.BlockValue();
    record.blockValueArr = ParseTools::Split(record.blockValue, ',');
    if (existing != mapTempDatas.end()) *existing = std::move(record);
    else mapTempDatas.push_back(std::move(record));

    for (const auto& [id, block] : stage.blocks) {
        BlockData copy = block;
        // The id paired with the block is the one that counts. Renumbering may change only that,
        // leaving the old id inside the record.
        copy.id = id;
        copy.islandMonsterDatas.clear();
        auto it = std::find_if(blockTempDatas.begin(), blockTempDatas.end(), [&](auto& b) { return b.id == copy.id; });
        if (it != blockTempDatas.end()) *it = std::move(copy);
        else blockTempDatas.push_back(std::move(copy));
    }
    // Has to follow the record update: blocks the overwritten stage no longer names are found by
    // reading the new blockValue.
    DropUnusedBlocks();
    std::string error;
    if (!SaveWorkingLists(error)) return {SaveStatus::WriteFailed, error};
    result.status = SaveStatus::Saved;
    result.message = "已保存关卡 " + stage.StageID + " 到 " + (Folder() / kMapFile).string();
    if (!stage.missingBlocks.empty()) result.message += " (找不到的地块没有写入)";
    return result;
}

// Keeps a working block as long as at least one working stage lists it. Call it only once the
// stage list is up to date, or the blocks of a stage not yet added would be erased.
void MakeMapData::DropUnusedBlocks() {
    std::set<int> used;
    for (const auto& m : mapTempDatas)
        for (int id : BlockIdsOf(m)) used.insert(id);
    std::erase_if(blockTempDatas, [&](const BlockData& b) { return !used.count(b.id); });
}

// Writes both lists whole. If the blocks fail, the stages are not attempted; `message` is set only
// on failure.
bool MakeMapData::SaveWorkingLists(std::string& message) {
    std::string error;
    const fs::path maps = Folder() / kMapFile, blocks = Folder() / kBlockFile;
    // Blocks first: a stage must never be on disk before the blocks it names.
    if (!WorkingListFile::Write(blocks, WorkingListFile::ToLines(blockTempDatas), error) ||
        !WorkingListFile::Write(maps, WorkingListFile::ToLines(mapTempDatas), error)) {
        message = "保存失败: " + error;
        engine::Log::Error(message);
        return false;
    }
    return true;
}

bool MakeMapData::DeleteStage(const std::string& id, std::string& message) {
    auto it = std::find_if(mapTempDatas.begin(), mapTempDatas.end(), [&](auto& m) { return m.id == id; });
    if (it == mapTempDatas.end()) {
        message = "工作列表中没有关卡 " + id + " (游戏表中的关卡不能在这里删除)";
        return false;
    }
    mapTempDatas.erase(it);
    // A block that another working stage still lists survives the deletion.
    DropUnusedBlocks();
    if (!SaveWorkingLists(message)) return false;
    message = "已删除关卡 " + id;
    return true;
}

bool MakeMapData::RenameStage(const std::string& from, const std::string& to, std::string& message) {
    auto it = std::find_if(mapTempDatas.begin(), mapTempDatas.end(), [&](auto& m) { return m.id == from; });
    if (it == mapTempDatas.end()) {
        message = "工作列表中没有关卡 " + from;
        return false;
    }
    if (to == from) {
        message = "关卡 ID 没有变化";
        return false;
    }
    if (message = StageIdProblem(to); !message.empty()) return false;
    // Only the id changes: stages name their blocks through blockValue, and blocks hold no link
    // back here, so the block list needs no update.
    it->id = to;
    if (!SaveWorkingLists(message)) return false;
    message = "关卡 " + from + " 已改名为 " + to;
    return true;
}

std::optional<std::string> MakeMapData::DuplicateStage(const std::string& id, bool isTemp, std::string& message) {
    const StageDataItem* source = FindStage(id, isTemp);
    if (!source) {
        message = "没有关卡 " + id;
        return std::nullopt;
    }
    // Copied before SaveData runs, because adding to the working list may move its records and
    // leave `source` dangling.
    CreateStageData copy = LoadStage(*source, isTemp);
    copy.StageID = std::to_string(GetSingleMapID());
    copy.StageName = source->name.empty() ? "" : source->name + " 副本";
    // The copy gets blocks of its own, so editing one stage never changes the other.
    int next = GetSingleBlockID();
    // Only the paired ids are renumbered, in order: with 50 as the next free id, blocks 7 and 9
    // become 50 and 51, and SaveData carries these into the records and blockValue.
    for (auto& entry : copy.blocks) entry.first = next++;
    copy.missingBlocks.clear();
    SaveResult saved = SaveData(copy, false);
    message = saved.message;
    if (saved.status != SaveStatus::Saved) return std::nullopt;
    message = "已复制关卡 " + id + " 为 " + copy.StageID;
    return copy.StageID;
}
