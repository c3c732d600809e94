/*
 * Edits one stage in memory, currentData, and connects the panel's buttons, toggles and fields to
 * it. An edit first calls Change, which hands the present state to history_, then alters
 * currentData and redraws what needs it. currentType and the block dropdown together decide which
 * grid is painted, by way of LayerGrid and currentBlockID. Storage stays in MakeMapData: dirty_,
 * loadedWorkingId_ and confirmOverwrite_ record how the board relates to the saved lists, and
 * decide whether saving overwrites and whether export may run.
 */
#include "editor/MapMakerUI.h"

#include <algorithm>
#include <cmath>

#include "config/core/ParseTools.h"
#include "editor/FightBench.h"
#include "editor/MakeMapData.h"
#include "editor/SoldierCompileListItem.h"
#include "editor/MapBoardDrag.h"
#include "editor/MapItem.h"
#include "editor/PlayLauncher.h"
#include "editor/StageLoadItem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "island/PreviewIslandController.h"

QF_REGISTER_COMPONENT(MapMakerUI);

using engine::Color;

engine::Ref<MapMakerUI> MapMakerUI::Instance;

namespace {
constexpr const char* kNone = "None";
const Color kGood = Color::RGBA8(120, 220, 140);
const Color kBad = Color::RGBA8(255, 130, 110);

// Searches depth first and returns the first match, testing a child before its descendants; the
// starting transform itself is not tested. Control names therefore need to be unique below the
// panel, or the earlier one in tree order is used. The active state is not looked at.
engine::GameObject* FindDeep(const engine::Transform& t, const std::string& name) {
    for (const auto& child : t.children()) {
        if (child->name() == name) return child.get();
        if (auto* found = FindDeep(child->transform(), name)) return found;
    }
    return nullptr;
}
}  // namespace

void MapMakerUI::Deserialize(engine::FieldReader& r) {
    r("mapItemBtn", mapItemBtn);
    r("StageLoadItemPrefab", StageLoadItemPrefab);
    r("SoldierComPrefabPath", SoldierComPrefabPath);
    r("MonsterComPrefabPath", MonsterComPrefabPath);
}

void MapMakerUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<MapMakerUI>(this);
    EnableUpdate();
    if (auto* go = Named("blockSelector")) blockSelector_ = engine::Ref<engine::Dropdown>(go->GetComponent<engine::Dropdown>());
}

void MapMakerUI::OnDestroy() {
    // Only the instance that is still registered clears the pointer, so destroying an older panel
    // does not unregister a newer one.
    if (Instance.get() == this) Instance.reset();
}

engine::GameObject* MapMakerUI::Named(const std::string& name) const { return FindDeep(transform(), name); }

engine::InputField* MapMakerUI::Field(const std::string& name) const {
    auto* go = Named(name);
    return go ? go->GetComponent<engine::InputField>() : nullptr;
}

void MapMakerUI::SetPanel(const std::string& name, bool active) {
    if (auto* go = Named(name)) go->SetActive(active);
}

void MapMakerUI::SetLabel(const std::string& name, const std::string& text) {
    if (auto* go = Named(name))
        if (auto* t = go->GetComponent<engine::Text>()) t->setText(text);
}

// The order matters. The controls are hooked before ShowEditStagePanel, because the toggle
// listener is what sets the layer and draws the board, and the cells have to exist by then to be
// coloured.
void MapMakerUI::Start() {
    MakeMapData& data = MakeMapData::Instance();
    currentData = {};
    currentData.StageID = std::to_string(data.GetSingleMapID());
    HookControls();
    SetLabel("StageID", std::string("StageID:") + kNone);
    SetLabel("StageName", std::string("StageName:") + kNone);
    SetPanel("CreateStagePanel", false);
    BuildBoard();
    SetPanel("LoadeStagePanel", false);
    // The first bench rows stand in the scene; further ones are made from the templates.
    for (bool monster : {false, true}) {
        auto* base = Named(monster ? "MonsterComBase" : "SoldierComBase");
        if (!base) continue;
        for (const auto& child : base->transform().children())
            if (auto* row = child->GetComponent<SoldierCompileListItem>()) {
                // Rows already in the scene take their numbers from the same counters as
                // AddBenchRow, so rows added later continue the count and do not replace these.
                auto& dic = monster ? MonsterComDic : SoldierComDic;
                int& counter = monster ? MonsterComID : SoldierComID;
                dic[++counter] = engine::Ref<SoldierCompileListItem>(row);
            }
    }
    SetPanel("ArmyEditorPanel", false);
    // A desktop designer comes to paint: open on the target layer.
    ShowEditStagePanel();
    SetStatus("工作文件: " + (data.Folder() / MakeMapData::kMapFile).string());
}

void MapMakerUI::HookControls() {
    // Click handlers are registered by control name. Most only forward to a method, so the same
    // operation can also be called directly without going through its button.
    auto click = [this](const char* name, auto fn) { AddClickListener(name, fn); };
    click("btn_Create", [this] {
        SetPanel("CreateStagePanel", true);
        // The suggested id is computed each time the panel opens, so it takes account of stages
        // saved since the last time.
        if (auto* f = Field("if_StageID")) f->setText(std::to_string(MakeMapData::Instance().GetSingleMapID()));
    });
    click("btn_CloseCreateStagePanel", [this] { SetPanel("CreateStagePanel", false); });
    click("btn_CreateStageData", [this] { CreateStageData(); });
    click("btn_Load", [this] { LoadStage(); });
    click("btn_CloseLoadStagePanel", [this] { SetPanel("LoadeStagePanel", false); });
    click("btn_Save", [this] { SaveStage(); });
    click("btn_ShowEditStage", [this] { ShowEditStagePanel(); });
    click("btn_CloseEditStagePanel", [this] { SetPanel("EditStagePanel", false); });
    click("btn_ShowEditBuildPanel", [] {});
    click("btn_AddBlock", [this] { AddBlock(); });
    click("btn_RemoveBlock", [this] { RemoveBlock(); });
    click("btn_Undo", [this] { Undo(); });
    click("btn_Redo", [this] { Redo(); });
    click("btn_Validate", [this] { ValidateStage(); });
    click("btn_Export", [this] { ExportStages(); });
    click("btn_Play", [this] { PlayStage(); });
    click("btn_DuplicateStage", [this] { DuplicateStage(); });
    click("btn_RenameStage", [this] {
        if (auto* f = Field("if_NewStageID")) RenameStage(std::string(ParseTools::Trim(f->text())));
    });
    click("btn_DeleteStage", [this] { DeleteStage(); });
    // A missing field counts as empty text, which stands for the editor's own folder.
    click("btn_OpenWorkFile", [this] { OpenWorkingSet(Field("if_WorkFile") ? Field("if_WorkFile")->text() : ""); });
    click("btn_ShowEditArmPanel", [this] { SetPanel("ArmyEditorPanel", true); });
    click("btn_CloseArmyEditorPanel", [this] { SetPanel("ArmyEditorPanel", false); });
    click("btn_AddSoldierComListItem", [this] { AddSlodierComListItem(); });
    click("btn_AddMonsterComListItem", [this] { AddMonsterComListItem(); });
    click("btn_InitArmy", [this] { InitArmy(); });
    click("btn_HideArmy", [this] { HideArmy(); });
    click("btn_OneSpeedSoldier", [this] { OneSpeedSoldier(); });

    auto onLayer = [this](const char* name, SelToggleMode mode) {
        AddOnToggleValueChange(name, engine::ActionT<bool>::Bind(this, name, [this, mode](bool on) {
            // A toggle group turns one off and another on: only the one switched on counts.
            if (on) OnSelToggleValueChange(mode, on);
        }));
    };
    onLayer("tog_SelMap", SelToggleMode::Map);
    onLayer("tog_SelInitIsland", SelToggleMode::InitIsland);
    onLayer("tog_SelBlocks", SelToggleMode::Blocks);
    // Show-all only alters how the cells are coloured. The grids and the undo history stay as they
    // are.
    AddOnToggleValueChange("tog_ShowAll", engine::ActionT<bool>::Bind(this, "tog_ShowAll", [this](bool on) {
        for (auto& ref : mapItems)
            if (auto* item = ref.get()) item->ChangeType(on);
    }));
    AddOnToggleValueChange("tog_Resource", engine::ActionT<bool>::Bind(this, "tog_Resource", [this](bool on) { SetBlockClan(on); }));

    if (auto* dd = blockSelector_.get())
        dd->onValueChanged.AddListener(engine::ActionT<int>::Bind(this, "blockSelector", [this](int sel) { BlockValueChange(sel); }));
    auto onEnd = [this](const char* name, auto fn) {
        if (auto* f = Field(name))
            f->onEndEdit.AddListener(engine::ActionT<const std::string&>::Bind(this, name, [fn](const std::string& t) { fn(t); }));
    };
    onEnd("if_BlockID", [this](const std::string& t) { BlockIDChange(t); });
    onEnd("if_Guards", [this](const std::string& t) { SetBlockGuards(t); });
    onEnd("if_Power", [this](const std::string& t) { SetBlockPower(t); });
    if (auto* f = Field("if_Search"))
        f->onValueChanged.AddListener(engine::ActionT<const std::string&>::Bind(this, "if_Search", [this](const std::string& t) { RebuildLoadList(t); }));

    // The drag handler sits on the container and not on the cells, so one stroke can run across
    // many of them. It is added here when the scene's board has none.
    if (auto* board = Named("MapPanelItemContainer")) {
        auto* drag = board->GetComponent<MapBoardDrag>();
        if (!drag) drag = &board->AddComponent<MapBoardDrag>();
        drag->onDrag = [this](engine::Vec2 from, engine::Vec2 to) {
            // Set before painting so that the pressed cell's release, which comes when a drag
            // starts, does not end the stroke.
            dragging_ = true;
            StrokeAlong(from, to);
        };
        // MapBoardDrag calls this on drag end and on pointer release, so it can run twice for one
        // stroke; clearing the flags again changes nothing.
        drag->onEnd = [this] { strokeActive_ = dragging_ = false; };
    }
}

void MapMakerUI::BuildBoard() {
    auto* container = Named("MapPanelItemContainer");
    if (!container) {
        engine::Log::Error("地图编辑器缺少 MapPanelItemContainer, 无法生成格子");
        return;
    }
    for (int i = 0; i < GridTools::StageFrame; ++i)
        for (int j = 0; j < GridTools::StageFrame; ++j) {
            engine::GameObject* go = engine::Instantiate(mapItemBtn, &container->transform());
            MapItem* item = go ? go->GetComponent<MapItem>() : nullptr;
            if (!item) {
                engine::Log::Error("格子模板 " + mapItemBtn + " 读不到或没有 MapItem");
                // Without a MapItem the instance is no use as a cell, so it is destroyed and
                // building stops; every further copy of the same template would fail alike.
                if (go) engine::Object::Destroy(go);
                return;
            }
            // Unique names, so a script or a bug report can point at one cell.
            go->setName("cell_" + std::to_string(i) + "_" + std::to_string(j));
            go->transform().setLocalScale(engine::Vec3::One());
            item->Init(i, j, 0);
            item->ijValueChange = [this](int ci, int cj, int index, bool isSel) { OnIJValueChange(ci, cj, index, isSel); };
            item->onPress = [this](MapItem& cell) { BeginStroke(cell); };
            // Starting a drag releases the cell too; the stroke then goes on until the drag ends.
            item->onRelease = [this] {
                if (!dragging_) strokeActive_ = false;
            };
            // The cell asks for the selected block each time it recolours, so a new dropdown
            // choice takes effect without touching this callback.
            item->selectedBlock = [this] { return currentBlockID(); };
            mapItems.emplace_back(item);
        }
}

// Dropdown positions match the order of currentData.blocks, because RefreshBoard fills the list
// from it. A missing dropdown counts as position 0, and a position with no block gives 0, which
// the callers treat as no block selected.
int MapMakerUI::currentBlockID() const {
    const auto* dd = blockSelector_.get();
    const int sel = dd ? dd->value() : 0;
    if (sel < 0 || sel >= static_cast<int>(currentData.blocks.size())) return 0;
    return currentData.blocks[static_cast<size_t>(sel)].first;
}

// Returns a pointer into currentData, or nullptr on the block layer when no block is selected. Use
// it at once: adding or removing a block, or replacing currentData by undo or loading, can leave
// it dangling.
IntGrid* MapMakerUI::LayerGrid() {
    switch (static_cast<SelToggleMode>(currentType)) {
        case SelToggleMode::Map: return &currentData.mapData;
        case SelToggleMode::InitIsland: return &currentData.initIslandData;
        case SelToggleMode::Blocks: {
            BlockData* b = currentData.FindBlock(currentBlockID());
            return b ? &b->BlockDataList : nullptr;
        }
    }
    return nullptr;
}

void MapMakerUI::ShowEditStagePanel() {
    SetPanel("EditStagePanel", true);
    // Switching the map toggle on when it is already on would tell nobody.
    if (GetToggleValue("tog_SelMap")) ChangeToggleValue("tog_SelInitIsland", true);
    // Switching this toggle on runs OnSelToggleValueChange, which sets currentType and draws the
    // board. The step through the starting island layer above guarantees that there is a change to
    // report.
    ChangeToggleValue("tog_SelMap", true);
}

void MapMakerUI::OnSelToggleValueChange(SelToggleMode mode, bool) {
    currentType = static_cast<int>(mode);
    // Each layer switch turns show-all back on. It comes before RefreshBoard because that reads
    // the toggle to colour the cells.
    ChangeToggleValue("tog_ShowAll", true);
    RefreshBoard();
}

// Redraws everything from currentData: dropdown, preview, cells, labels and block fields. The
// dropdown has to be filled first, since LayerGrid and the cells' selectedBlock both depend on its
// position. The map and starting island grids are indexed directly, so they must cover every cell
// of the board.
void MapMakerUI::RefreshBoard() {
    const bool blocks = static_cast<SelToggleMode>(currentType) == SelToggleMode::Blocks;
    SetPanel("BlockCtlPanel", blocks);
    if (auto* dd = blockSelector_.get()) {
        // The position is read before the options are cleared and then clamped to the new list.
        // With three blocks and position 2 selected, a list that shrinks to two selects position
        // 1; an empty list gives 0.
        const int keep = dd->value();
        dd->ClearOptions();
        std::vector<std::string> ids;
        for (const auto& entry : currentData.blocks) ids.push_back(std::to_string(entry.first));
        dd->AddOptions(ids);
        dd->SetValueWithoutNotify(std::clamp(keep, 0, std::max(0, static_cast<int>(ids.size()) - 1)));
        dd->RefreshShownValue();
    }
    const IntGrid* grid = LayerGrid();
    // The leading :: is needed because the member function CreateStageData hides the type of the
    // same name inside this class.
    const IntGrid empty = ::CreateStageData::EmptyGrid();
    if (auto* preview = PreviewIslandController::Instance.get()) preview->LoadMap(grid ? *grid : empty);

    const bool showAll = GetToggleValue("tog_ShowAll");
    for (auto& ref : mapItems) {
        MapItem* item = ref.get();
        if (!item) continue;
        // Every block gets an entry, true or false, so the cell's layer map lists exactly the
        // stage's present blocks. A block grid smaller than the board counts as not owning the
        // cells outside it.
        std::map<int, bool> owners;
        for (const auto& [id, b] : currentData.blocks) {
            const auto& g = b.BlockDataList;
            owners[id] = item->i < static_cast<int>(g.size()) && item->j < static_cast<int>(g[item->i].size()) && g[item->i][item->j] == 1;
        }
        // The flag is set directly, without ChangeType(bool), so that each cell is recoloured
        // once, by the next call.
        item->isShowAllBlock = showAll;
        item->ChangeType(currentData.mapData[item->i][item->j] == 1, currentData.initIslandData[item->i][item->j] == 1, owners);
    }
    SetLabel("StageID", "StageID:" + currentData.StageID);
    SetLabel("StageName", "StageName:" + (currentData.StageName.empty() ? std::string(kNone) : currentData.StageName));
    RefreshBlockFields();
}

// Fills the fields without notifying, since a notification would run the edit handlers and could
// record the refresh as a change. With no block selected the fields are emptied and the toggle is
// off.
void MapMakerUI::RefreshBlockFields() {
    const BlockData* b = currentData.FindBlock(currentBlockID());
    if (auto* f = Field("if_BlockID")) f->SetTextWithoutNotify(b ? std::to_string(currentBlockID()) : "");
    if (auto* f = Field("if_Guards")) f->SetTextWithoutNotify(b ? b->monster : "");
    if (auto* f = Field("if_Power")) f->SetTextWithoutNotify(b ? std::to_string(b->power) : "");
    if (auto* t = GetSavedComponent<engine::Toggle>("tog_Resource")) t->SetIsOnWithoutNotify(b && b->clan == 1);
}

// Call this before altering currentData, because the state passed to history_ is the one an undo
// returns to. It also withdraws a pending overwrite confirmation, so a stage edited after the
// question is asked about again.
void MapMakerUI::Change() {
    history_.Push(currentData);
    dirty_ = true;
    confirmOverwrite_.clear();
}

// The pressed cell decides what the whole stroke does: if it belongs to the layer the stroke
// erases, otherwise it paints. Every later cell is set to that same value and not flipped, so
// crossing a cell twice does no harm.
void MapMakerUI::BeginStroke(MapItem& item) {
    // One press is one stroke, however often the press reaches the cell before its release.
    if (strokeActive_) return;
    int key = MapItem::mapIndex;
    switch (static_cast<SelToggleMode>(currentType)) {
        case SelToggleMode::Map: key = MapItem::mapIndex; break;
        case SelToggleMode::InitIsland: key = MapItem::initIslandIndex; break;
        case SelToggleMode::Blocks:
            key = currentBlockID();
            if (key == 0) {
                SetStatus("请先添加或选择一个地块", true);
                return;
            }
            break;
    }
    // Called once here and not in StrokeAlong, so one undo takes back the whole stroke. It comes
    // after the block check, so a press with no block selected leaves no undo step.
    Change();
    strokeActive_ = true;
    strokeKey_ = key;
    auto it = item.modeType.find(key);
    strokeValue_ = !(it != item.modeType.end() && it->second);
    if (item.SetValue(key, strokeValue_)) OnIJValueChange(item.i, item.j, key, strokeValue_);
}

void MapMakerUI::StrokeAlong(engine::Vec2 from, engine::Vec2 to) {
    if (!strokeActive_) return;
    // Sample the segment finer than a cell so a quick drag leaves no gaps.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A 20 pixel move gives 20 / 6 = 3 steps, with samples about 6.7 pixels apart. Moves under 12
    // pixels give a single sample at the end point.
    const int steps = std::max(1, static_cast<int>(length / 6.0f));
    // Sampling starts at 1 because the start of the segment was handled by the press or by the end
    // of the segment before.
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        const engine::Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        for (auto& ref : mapItems) {
            MapItem* item = ref.get();
            if (!item) continue;
            auto* rect = item->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || !rect->ScreenRect().Contains(p)) continue;
            // SetValue returns false for a cell that already has the stroke's value, so several
            // samples inside one cell update the grid and the preview only once.
            if (item->SetValue(strokeKey_, strokeValue_)) OnIJValueChange(item->i, item->j, strokeKey_, strokeValue_);
            break;
        }
    }
}

// Stores a painted cell in the grid of the current layer and changes just that item in the
// preview, which spares a full reload for every cell of a stroke. The key is not used; LayerGrid
// picks the grid.
void MapMakerUI::OnIJValueChange(int i, int j, int index, bool isSel) {
    if (IntGrid* grid = LayerGrid())
        if (i >= 0 && j >= 0 && i < static_cast<int>(grid->size()) && j < static_cast<int>((*grid)[i].size())) (*grid)[i][j] = isSel ? 1 : 0;
    if (auto* preview = PreviewIslandController::Instance.get()) preview->ChangeIslandItem(i, j, isSel ? 1 : 0);
}

void MapMakerUI::CreateStageData() {
    MakeMapData& data = MakeMapData::Instance();
    std::string id = Field("if_StageID") ? std::string(ParseTools::Trim(Field("if_StageID")->text())) : "";
    if (id.empty()) id = std::to_string(data.GetSingleMapID());
    // The id is passed as its own exception, so a name already in use is not refused here. The
    // designer is warned below, and SaveStage asks before replacing a working record.
    if (std::string why = data.StageIdProblem(id, id); !why.empty()) {
        SetStatus(why, true);
        return;
    }
    currentData = {};
    currentData.StageID = id;
    currentData.StageName = Field("if_StageName") ? Field("if_StageName")->text() : "";
    // With no loaded id, saving under an id the working list holds needs confirmation. Clearing
    // the history keeps undo from bringing back the previous stage, and dirty_ holds back export
    // until the new stage is saved.
    loadedWorkingId_.clear();
    confirmOverwrite_.clear();
    history_.Clear();
    dirty_ = true;
    SetPanel("CreateStagePanel", false);
    problems_.clear();
    RefreshBoard();
    if (data.FindStage(id, true) || data.FindStage(id, false))
        SetStatus("新关卡 " + id + " 与已有关卡同名, 保存时会询问是否覆盖", true);
    else SetStatus("新关卡 " + id);
}

void MapMakerUI::AddBlock() {
    Change();
    // Passing the current stage makes the new id avoid blocks added here but not saved yet.
    const int id = MakeMapData::Instance().GetSingleBlockID(&currentData);
    BlockData b;
    b.id = id;
    b.BlockDataList = ::CreateStageData::EmptyGrid();
    b.clan = 1;
    currentData.blocks.emplace_back(id, std::move(b));
    // The first refresh puts the new id into the dropdown so that its position can be selected;
    // the second redraws with that block as the current one. With two blocks present, the new one
    // is at position 2.
    RefreshBoard();
    if (auto* dd = blockSelector_.get()) dd->SetValueWithoutNotify(static_cast<int>(currentData.blocks.size()) - 1);
    RefreshBoard();
    SetStatus("已添加地块 " + std::to_string(id));
}

void MapMakerUI::RemoveBlock() {
    auto* dd = blockSelector_.get();
    if (!dd || currentData.blocks.empty()) return;
    const int sel = std::clamp(dd->value(), 0, static_cast<int>(currentData.blocks.size()) - 1);
    Change();
    const int id = currentData.blocks[static_cast<size_t>(sel)].first;
    currentData.blocks.erase(currentData.blocks.begin() + sel);
    // Set before the refresh, which keeps the dropdown's position. Removing position 2 selects
    // position 1; removing position 0 stays at 0, now the block that followed it.
    dd->SetValueWithoutNotify(std::max(0, sel - 1));
    RefreshBoard();
    SetStatus("已删除地块 " + std::to_string(id));
}

// Gives the selected block a new number. Text that is not a number, an unchanged id or no selected
// block just restores the field. An id used in this stage or refused by BlockIdProblem is reported
// as well, and Change runs only once every check has passed.
void MapMakerUI::BlockIDChange(const std::string& value) {
    const auto id = ParseTools::ParseInt(value);
    const int current = currentBlockID();
    if (!id || current == 0 || *id == current) {
        RefreshBlockFields();
        return;
    }
    if (currentData.HasBlock(*id)) {
        engine::Log::Info("原始的KEY已经存在");
        SetStatus("原始的KEY已经存在: 本关已有地块 " + std::to_string(*id), true);
        RefreshBlockFields();
        return;
    }
    if (std::string why = MakeMapData::Instance().BlockIdProblem(*id, currentData.StageID); !why.empty()) {
        SetStatus(why, true);
        RefreshBlockFields();
        return;
    }
    Change();
    for (auto& entry : currentData.blocks)
        if (entry.first == current) {
            entry.first = *id;
            // The id is held twice, as the entry's key and inside the block, and the two have to
            // stay equal.
            entry.second.id = *id;
        }
    RefreshBoard();
    SetStatus("地块 " + std::to_string(current) + " 改为 " + std::to_string(*id));
}

void MapMakerUI::BlockValueChange(int) { RefreshBoard(); }

void MapMakerUI::SetBlockClan(bool resource) {
    BlockData* b = currentData.FindBlock(currentBlockID());
    // Leaving early when nothing differs keeps empty steps out of the undo history. A block whose
    // clan is neither 1 nor 2 counts as not a resource and keeps its value while the toggle stays
    // off.
    if (!b || (b->clan == 1) == resource) return;
    Change();
    b->clan = resource ? 1 : 2;
}

void MapMakerUI::SetBlockGuards(const std::string& text) {
    BlockData* b = currentData.FindBlock(currentBlockID());
    const std::string guards(ParseTools::Trim(text));
    // The comparison uses trimmed text, so added spaces around the guards count as no edit.
    if (!b || b->monster == guards) return;
    Change();
    b->monster = guards;
}

void MapMakerUI::SetBlockPower(const std::string& text) {
    BlockData* b = currentData.FindBlock(currentBlockID());
    if (!b) return;
    const auto power = ParseTools::ParseInt(text);
    // Invalid or negative input leaves the block alone, and the field returns to the stored power;
    // 0 is accepted.
    if (!power || *power < 0) {
        SetStatus("战力应为不小于 0 的整数", true);
        RefreshBlockFields();
        return;
    }
    if (*power == b->power) return;
    Change();
    b->power = *power;
}

// An empty result means there is nothing to take back, and the stage and the status line stay as
// they are. A restored state counts as unsaved, even if it happens to equal the saved one.
void MapMakerUI::Undo() {
    if (auto back = history_.Undo(currentData)) {
        currentData = std::move(*back);
        dirty_ = true;
        RefreshBoard();
        SetStatus("已撤销");
    }
}

void MapMakerUI::Redo() {
    if (auto next = history_.Redo(currentData)) {
        currentData = std::move(*next);
        dirty_ = true;
        RefreshBoard();
        SetStatus("已重做");
    }
}

void MapMakerUI::LoadStage() {
    SetPanel("LoadeStagePanel", true);
    auto* search = Field("if_Search");
    // The list is built again at each opening, using any search text still in the field, so it
    // reflects the lists as they are now.
    RebuildLoadList(search ? search->text() : "");
}

// Replaces all rows with the matches for the query. The old rows are destroyed before the list of
// references is cleared, because that list is how they are reached.
void MapMakerUI::RebuildLoadList(const std::string& query) {
    for (auto& ref : stageLoadItems)
        if (auto* row = ref.get()) engine::Object::Destroy(&row->gameObject());
    stageLoadItems.clear();
    auto* container = Named("LoadeStageItemContainer");
    if (!container) return;
    for (const auto& row : MakeMapData::Instance().Search(std::string(ParseTools::Trim(query)))) {
        engine::GameObject* go = engine::Instantiate(StageLoadItemPrefab, &container->transform());
        StageLoadItem* item = go ? go->GetComponent<StageLoadItem>() : nullptr;
        if (!item) {
            engine::Log::Error("关卡列表模板 " + StageLoadItemPrefab + " 读不到或没有 StageLoadItem");
            if (go) engine::Object::Destroy(go);
            return;
        }
        item->init(*row.record);
        item->ChangeFlag(row.isTemp);
        // Copied for the click handler, which runs long after the loop's row is gone.
        const bool isTemp = row.isTemp;
        item->OnClick([this, isTemp](const StageDataItem& record) {
            SetPanel("LoadeStagePanel", false);
            LoadStage(record, isTemp);
        });
        stageLoadItems.emplace_back(item);
    }
}

// Puts a stored record on the board as the new starting point, with no undo history and nothing
// unsaved. Only a working record sets loadedWorkingId_; one from the game's table leaves it empty,
// so saving it over a working stage of the same id has to be confirmed.
void MapMakerUI::LoadStage(const StageDataItem& dataItem, bool isTemp) {
    currentData = MakeMapData::Instance().LoadStage(dataItem, isTemp);
    loadedWorkingId_ = isTemp ? dataItem.id : "";
    confirmOverwrite_.clear();
    history_.Clear();
    dirty_ = false;
    problems_.clear();
    RefreshBoard();
    if (!currentData.missingBlocks.empty()) {
        // ValidateStage writes its own status, so the message about missing blocks is set after
        // it. The problem lines it lists stay visible.
        ValidateStage();
        SetStatus("关卡 " + dataItem.id + " 引用的部分地块找不到, 见下方问题", true);
    } else {
        // An empty list clears the problem lines left by the stage shown before.
        ShowLines({}, true);
        SetStatus("已打开关卡 " + dataItem.id + (isTemp ? " (工作列表)" : " (游戏表)"));
    }
}

void MapMakerUI::SaveStage() {
    // Overwriting is allowed for the stage that was opened from, or last saved to, the working
    // list, or after a confirmation. If the list already holds 12 and the board's new stage is
    // also 12, the first save stores 12 in confirmOverwrite_ and the second one replaces the
    // record, unless Change ran in between.
    const bool overwrite = currentData.StageID == loadedWorkingId_ || currentData.StageID == confirmOverwrite_;
    const auto result = MakeMapData::Instance().SaveData(currentData, overwrite);
    switch (result.status) {
        case MakeMapData::SaveStatus::Saved:
            loadedWorkingId_ = currentData.StageID;
            confirmOverwrite_.clear();
            dirty_ = false;
            SetStatus(result.message);
            break;
        case MakeMapData::SaveStatus::NeedsConfirm:
            confirmOverwrite_ = currentData.StageID;
            SetStatus(result.message, true);
            break;
        // A refused or failed save leaves dirty_ set, so export stays blocked and the designer can
        // try again.
        default: SetStatus(result.message, true); break;
    }
}

StageValidator::Context MapMakerUI::ValidationContext() const {
    const MakeMapData& data = MakeMapData::Instance();
    StageValidator::Context context;
    for (const auto& m : data.mapTempDatas)
        if (m.id != loadedWorkingId_) context.otherStageIds.push_back(m.id);
    // Without an export plan for this stage, the balancing point keeps the default of Context.
    if (auto plan = StageExporter::PlanForWorkingStage(data, currentData.StageID)) context.balancingPoint = plan->balancingPoint;
    return context;
}

// Checks the stage on the board, including unsaved edits, and lists one line per problem. The
// result is informative: neither saving nor exporting in this class asks for it.
bool MapMakerUI::ValidateStage() {
    problems_ = StageValidator::Validate(currentData, ValidationContext());
    std::vector<std::string> lines;
    for (const auto& p : problems_) lines.push_back(p.message);
    if (lines.empty()) lines.push_back("没有发现问题, 可以导出");
    ShowLines(lines, problems_.empty());
    SetStatus(problems_.empty() ? "检查通过" : "检查发现 " + std::to_string(problems_.size()) + " 个问题", !problems_.empty());
    return problems_.empty();
}

bool MapMakerUI::ExportStages() {
    // Export works from MakeMapData's lists and not from the board, so unsaved edits would be left
    // out without notice. Returning here leaves the previous lastExport_ in place.
    if (dirty_) {
        SetStatus("当前关卡有未保存的修改, 请先保存", true);
        return false;
    }
    MakeMapData& data = MakeMapData::Instance();
    lastExport_ = StageExporter::Export(data, data.Folder() / "Export");
    ShowLines(lastExport_->lines, lastExport_->ok);
    SetStatus(lastExport_->ok ? "导出完成" : "导出失败", !lastExport_->ok);
    return lastExport_->ok;
}

void MapMakerUI::PlayStage() {
    // Success guarantees that lastExport_ holds the export just made, so it can be read below
    // without a check.
    if (!ExportStages()) return;
    auto it = lastExport_->stages.find(currentData.StageID);
    // A stage opened from the game's table is not dirty, so the export can succeed without
    // containing it. The designer is then asked to save it first.
    if (it == lastExport_->stages.end()) {
        SetStatus("当前关卡不在工作列表中, 请先保存", true);
        return;
    }
    std::string message;
    const bool ok = PlayLauncher::Launch(lastExport_->assets, MakeMapData::Instance().Folder() / "PlayData", it->second, message);
    SetStatus(message, !ok);
}

void MapMakerUI::DuplicateStage() {
    MakeMapData& data = MakeMapData::Instance();
    // A working record takes precedence over one of the same id in the game's table. What is
    // copied is the stored record, not the board.
    const bool isTemp = data.FindStage(currentData.StageID, true) != nullptr;
    std::string message;
    auto copy = data.DuplicateStage(currentData.StageID, isTemp, message);
    if (!copy) {
        SetStatus(message.empty() ? "请先保存当前关卡" : message, true);
        return;
    }
    LoadStage(*data.FindStage(*copy, true), true);
    RebuildLoadList(Field("if_Search") ? Field("if_Search")->text() : "");
    // LoadStage sets a status of its own, so the message about the copy is shown last.
    SetStatus(message);
}

void MapMakerUI::RenameStage(const std::string& to) {
    std::string message;
    if (!MakeMapData::Instance().RenameStage(currentData.StageID, to, message)) {
        SetStatus(message, true);
        return;
    }
    // The board follows only after the list has accepted the new id. loadedWorkingId_ moves along
    // with it, so the next save replaces the renamed record without asking.
    currentData.StageID = to;
    loadedWorkingId_ = to;
    RefreshBoard();
    RebuildLoadList(Field("if_Search") ? Field("if_Search")->text() : "");
    SetStatus(message);
}

void MapMakerUI::DeleteStage() {
    std::string message;
    if (!MakeMapData::Instance().DeleteStage(currentData.StageID, message)) {
        SetStatus(message, true);
        return;
    }
    // The board would otherwise still show the deleted stage, so it starts again as an empty one
    // under a fresh id, with nothing to undo and nothing unsaved.
    currentData = {};
    currentData.StageID = std::to_string(MakeMapData::Instance().GetSingleMapID());
    loadedWorkingId_.clear();
    history_.Clear();
    dirty_ = false;
    RefreshBoard();
    RebuildLoadList(Field("if_Search") ? Field("if_Search")->text() : "");
    SetStatus(message);
}

bool MapMakerUI::OpenWorkingSet(const std::string& typed) {
    // Unsaved edits belong to the set that is open now, so the switch is refused until they are
    // saved.
    if (dirty_) {
        SetStatus("当前关卡有未保存的修改, 请先保存再换工作文件夹", true);
        return false;
    }
    std::string message;
    const bool ok = MakeMapData::Instance().OpenWorkingSet(typed, message);
    if (ok) {
        // The stage on the board came from the other set: saving it here is a new record.
        loadedWorkingId_.clear();
        confirmOverwrite_.clear();
        // The last export was made from the other set's lists and no longer describes this one.
        lastExport_.reset();
        RebuildLoadList(Field("if_Search") ? Field("if_Search")->text() : "");
    }
    SetStatus(message, !ok);
    return ok;
}

void MapMakerUI::AddSlodierComListItem() { AddBenchRow(false); }
void MapMakerUI::AddMonsterComListItem() { AddBenchRow(true); }

// Adds one row to either side of the bench. The number is used up only after the template has
// given a usable row, so a failed attempt leaves no gap in the numbering.
void MapMakerUI::AddBenchRow(bool monster) {
    auto* base = Named(monster ? "MonsterComBase" : "SoldierComBase");
    if (!base) return;
    const std::string& path = monster ? MonsterComPrefabPath : SoldierComPrefabPath;
    engine::GameObject* go = engine::Instantiate(path, &base->transform());
    auto* row = go ? go->GetComponent<SoldierCompileListItem>() : nullptr;
    if (!row) {
        engine::Log::Error("测试台模板 " + path + " 读不到或没有测试行组件");
        if (go) engine::Object::Destroy(go);
        return;
    }
    auto& dic = monster ? MonsterComDic : SoldierComDic;
    int& counter = monster ? MonsterComID : SoldierComID;
    // Rows are told apart by number, so a script can reach each one.
    go->setName(std::string(monster ? "MonsterRow" : "SoldierRow") + std::to_string(counter + 1));
    dic[++counter] = engine::Ref<SoldierCompileListItem>(row);
}

engine::Transform* MapMakerUI::BenchField() const {
    // The field is looked up in the scene and not below this panel, so it can stand apart from the
    // interface. Without one, FightBench gets nullptr.
    auto* go = engine::GameObject::Find("BenchField");
    return go ? &go->transform() : nullptr;
}

int MapMakerUI::InitArmy() {
    std::vector<FightBench::Row> soldiers, monsters;
    std::vector<std::string> notes;
    for (bool monster : {false, true})
        for (const auto& [n, ref] : monster ? MonsterComDic : SoldierComDic) {
            const SoldierCompileListItem* row = ref.get();
            if (!row) continue;
            std::string problem;
            auto parsed = FightBench::ParseRow(row->IdText(), row->NumText(), monster, problem);
            if (!problem.empty()) {
                notes.push_back(problem);
                engine::Log::Info("测试台: " + problem);
            }
            if (parsed) (monster ? monsters : soldiers).push_back(*parsed);
        }
    const int placed = FightBench::InitArmy(soldiers, monsters, BenchField());
    // The count goes in front of the rows' problems, so it is the first line shown.
    notes.insert(notes.begin(), "测试台放置了 " + std::to_string(placed) + " 个单位");
    ShowLines(notes, true);
    SetStatus("测试台放置了 " + std::to_string(placed) + " 个单位");
    return placed;
}

void MapMakerUI::HideArmy() {
    FightBench::HideArmy();
    SetStatus("测试台已清空");
}

void MapMakerUI::OneSpeedSoldier() {
    const int placed = FightBench::OneSpeedSoldier(BenchField());
    SetStatus("测试台放置了 " + std::to_string(placed) + " 个单位");
}

// The text is kept in status_ even when the scene has no status label.
void MapMakerUI::SetStatus(std::string text, bool error) {
    status_ = std::move(text);
    if (auto* t = GetSavedComponent<engine::Text>("txt_Status")) {
        t->setText(status_);
        t->color = error ? kBad : Color::RGBA8(220, 230, 240);
    }
}

void MapMakerUI::ShowLines(const std::vector<std::string>& lines, bool good) {
    std::string text;
    // The line break goes before each line but the first, so the text has no blank line at the
    // end.
    for (const auto& l : lines) text += (text.empty() ? "" : "\n") + ("· " + l);
    if (auto* t = GetSavedComponent<engine::Text>("txt_Problems")) {
        t->setText(text);
        t->color = good ? kGood : kBad;
    }
}

void MapMakerUI::Update() {
    auto* input = engine::InputSystem::Current();
    if (!input) return;
    for (engine::Key key : input->keysDown()) {
        if (key != engine::Key::Tab) continue;
        // Tab walks the layers unless the designer is typing.
        for (const char* f : {"if_StageID", "if_StageName", "if_BlockID", "if_Guards", "if_Power", "if_Search", "if_NewStageID", "if_WorkFile"})
            if (auto* field = Field(f); field && field->isFocused()) return;
        static const char* kLayers[] = {"tog_SelMap", "tog_SelInitIsland", "tog_SelBlocks"};
        // currentType is the index into kLayers, so the array has to follow the values of
        // SelToggleMode. From 2 the next is (2 + 1) % 3 = 0, back to the map layer.
        ChangeToggleValue(kLayers[(currentType + 1) % 3], true);
    }
}
