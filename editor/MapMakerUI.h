#pragma once
// The map maker's screen: a 10 x 10 board painting one stage in three layers (target, starting
// island, blocks) with a preview island, block properties, undo and redo, the stage list with
// search and its operations, validation, export to a copy of the game tables and a play-test.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/CreateStageData.h"
#include "editor/EditHistory.h"
#include "editor/SelToggleMode.h"
#include "editor/StageExporter.h"
#include "editor/StageValidator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UIBase.h"

class MapItem;
class StageLoadItem;
class SoldierCompileListItem;

class MapMakerUI : public net::quillfen::UIBase {
public:
    static engine::Ref<MapMakerUI> Instance;

    ::CreateStageData currentData;
    int currentType = static_cast<int>(SelToggleMode::Map);
    std::string mapItemBtn = "prefab/mapMaker/mapItemBtn";
    std::string StageLoadItemPrefab = "prefab/mapMaker/StageLoadItem";
    std::vector<engine::Ref<MapItem>> mapItems;
    std::vector<engine::Ref<StageLoadItem>> stageLoadItems;
    // The test bench: rows by number, the last number handed out.
    std::string SoldierComPrefabPath = "prefab/FightCompilePrefab/SoldierCompileListItem";
    std::string MonsterComPrefabPath = "prefab/FightCompilePrefab/MonsterCompileListItem";
    std::map<int, engine::Ref<SoldierCompileListItem>> SoldierComDic, MonsterComDic;
    int SoldierComID = 0, MonsterComID = 0;

    // The id of the block chosen in the selector; 0 when none is.
    int currentBlockID() const;

    void CreateStageData();
    void ShowEditStagePanel();
    void OnSelToggleValueChange(SelToggleMode mode, bool isSel);
    void OnIJValueChange(int i, int j, int index, bool isSel);
    void AddBlock();
    void RemoveBlock();
    void BlockIDChange(const std::string& value);
    void BlockValueChange(int sel);
    // Shows the stage list (filtered by the search field).
    void LoadStage();
    void LoadStage(const StageDataItem& dataItem, bool isTemp);
    void SaveStage();
    void Undo();
    void Redo();
    // Checks the stage being edited and shows every problem; true when there is none.
    bool ValidateStage();
    bool ExportStages();
    void PlayStage();
    void DuplicateStage();
    void RenameStage(const std::string& to);
    void DeleteStage();
    // Switches the working files to the set the designer typed (see MakeMapData::OpenWorkingSet).
    bool OpenWorkingSet(const std::string& typed);

    void AddSlodierComListItem();
    void AddMonsterComListItem();
    // Places the rows' units on the bench field; the number placed.
    int InitArmy();
    void HideArmy();
    void OneSpeedSoldier();
    const std::map<int, engine::Ref<SoldierCompileListItem>>& GetAllInitSoldierInfo() const { return SoldierComDic; }
    const std::map<int, engine::Ref<SoldierCompileListItem>>& GetAllInitMonsterInfo() const { return MonsterComDic; }

    // Block properties of the selected block.
    void SetBlockClan(bool resource);
    void SetBlockGuards(const std::string& text);
    void SetBlockPower(const std::string& text);

    const std::vector<StageProblem>& problems() const { return problems_; }
    const std::string& status() const { return status_; }
    const std::optional<StageExporter::Result>& lastExport() const { return lastExport_; }

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildBoard();
    void AddBenchRow(bool monster);
    engine::Transform* BenchField() const;
    void HookControls();
    // Redraws every cell, the selector, the block fields and the preview from currentData.
    void RefreshBoard();
    void RefreshBlockFields();
    void RebuildLoadList(const std::string& query);
    void BeginStroke(MapItem& item);
    void StrokeAlong(engine::Vec2 from, engine::Vec2 to);
    void Change();  // before an edit: remember the state for undo
    void SetStatus(std::string text, bool error = false);
    void ShowLines(const std::vector<std::string>& lines, bool good);
    IntGrid* LayerGrid();
    StageValidator::Context ValidationContext() const;
    engine::GameObject* Named(const std::string& name) const;
    engine::InputField* Field(const std::string& name) const;
    void SetPanel(const std::string& name, bool active);
    void SetLabel(const std::string& name, const std::string& text);

    EditHistory history_;
    std::vector<StageProblem> problems_;
    std::string status_;
    std::optional<StageExporter::Result> lastExport_;
    engine::Ref<engine::Dropdown> blockSelector_;
    std::string loadedWorkingId_;   // the working record the stage was opened from
    std::string confirmOverwrite_;  // a save over this id was asked for once
    bool dirty_ = false;
    bool strokeActive_ = false;
    bool dragging_ = false;
    int strokeKey_ = 0;
    bool strokeValue_ = false;
};
