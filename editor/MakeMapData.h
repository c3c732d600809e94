#pragma once
// The map maker's lists: the game's map and block tables (read from the resource store, never
// changed) and the designer's working lists, which are read from and written to the same files
// under the data folder ("<data>/Editor/mapdata.json", "blockdata.json", each save keeping the
// previous file as ".bak"). Every record handed to the editor is a copy.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/army/BlockData.h"
#include "config/stage/StageMapDataItem.h"
#include "editor/CreateStageData.h"
#include "framework/core/SingletonBase.h"

class MakeMapData : public net::quillfen::SingletonBase<MakeMapData> {
public:
    const std::string mapDataPath = "Json/mapdata";
    const std::string mapDataTempPath = "Datas/mapdata";  // an old working list shipped with the assets
    const std::string blockDataPath = "Json/blockdata";
    const std::string blockDataTempPath = "Datas/blockdata";
    static constexpr const char* kMapFile = "mapdata.json";
    static constexpr const char* kBlockFile = "blockdata.json";

    std::vector<StageDataItem> mapDatas, mapTempDatas;
    std::vector<BlockData> blockDatas, blockTempDatas;

    // The working files' folder: the open working set below BaseFolder().
    std::filesystem::path Folder() const;
    // "<data folder>/Editor" unless set (tests).
    std::filesystem::path BaseFolder() const;
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Opens the working set a designer typed: empty for the editor's own folder, else a relative
    // path of plain names below it (e.g. "第二章" or "草稿/海湾"). Anything that leads elsewhere,
    // into the game's assets or onto the export is refused and the open set stays.
    bool OpenWorkingSet(const std::string& typed, std::string& message);
    // Reads all four lists again (the working ones from Folder(), else from the resource store).
    void Reload();

    enum class SaveStatus { Saved, NeedsConfirm, Refused, WriteFailed };
    struct SaveResult {
        SaveStatus status = SaveStatus::Refused;
        std::string message;  // for the designer, in Chinese
    };
    // Writes the stage and its blocks into the working lists and saves them. A stage whose id the
    // working list already holds is replaced whole, but only with `overwrite` (else NeedsConfirm).
    SaveResult SaveData(const CreateStageData& stage, bool overwrite);

    // The edited copy of a record; block ids neither list holds go to `missingBlocks`.
    CreateStageData LoadStage(const StageDataItem& record, bool isTemp) const;

    // Fresh ids: above every numeric id either list (and `stage`) uses, so never 1 or 2 for blocks.
    int GetSingleMapID() const;
    int GetSingleBlockID(const CreateStageData* stage = nullptr) const;
    const BlockData* GetBlockData(int id, bool isTemp) const;
    const StageDataItem* FindStage(const std::string& id, bool isTemp) const;

    // Why `id` cannot become a block of stage `stageId` (empty when it can).
    std::string BlockIdProblem(int id, const std::string& stageId) const;
    // Why `id` cannot name a stage (empty when it can); `except` is the stage being renamed.
    std::string StageIdProblem(const std::string& id, const std::string& except = "") const;

    struct StageRow {
        const StageDataItem* record;
        bool isTemp;
    };
    // Working stages first, then the game's, those whose id or name holds `query`.
    std::vector<StageRow> Search(const std::string& query) const;

    // Working-list operations, each saved at once; the message says what happened or why not.
    bool DeleteStage(const std::string& id, std::string& message);
    bool RenameStage(const std::string& from, const std::string& to, std::string& message);
    // A copy of the stage (from either list) under a fresh id with fresh block ids.
    std::optional<std::string> DuplicateStage(const std::string& id, bool isTemp, std::string& message);

    bool SaveWorkingLists(std::string& message);

private:
    friend class net::quillfen::SingletonBase<MakeMapData>;
    MakeMapData() = default;
    void Init() override { Reload(); }
    void DropUnusedBlocks();

    std::filesystem::path folder_;
    std::filesystem::path set_;  // relative to BaseFolder(); empty for the editor's own folder
};
