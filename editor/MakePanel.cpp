/*
 * Shows one selected grid at a time on a board of MapItem cells and mirrors it as an island. Awake
 * builds the board and hooks the controls; a change of selection then goes through
 * OnDropDownValueChange, which shows the grid SelectedGrid returns. A cell press goes through
 * OnIJValueChange, which edits that same grid in place. optionDatas links a dropdown position to a
 * block number, so RefreshOptions has to run whenever the keys of blocks change.
 */
#include "editor/MakePanel.h"

#include <algorithm>

#include "editor/MapItem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "island/IslandController.h"
#include "island/IslandCreater.h"

QF_REGISTER_COMPONENT(MakePanel);

engine::Ref<MakePanel> MakePanel::Instance;

void MakePanel::Deserialize(engine::FieldReader& r) {
    r("MapPanelItemContainer", MapPanelItemContainer);
    r("closeButton", closeButton);
    r("dropdown", dropdown);
    r("BtnAddItem", BtnAddItem);
    r("BtnRemoveItem", BtnRemoveItem);
    r("islandContainer", islandContainer);
    r("mapItemBtn", mapItemBtn);
}

void MakePanel::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<MakePanel>(this);
    EnableUpdate();
    BuildBoard();
    auto bind = [this](engine::Button* b, const char* key, auto fn) {
        if (b) b->onClick.AddListener(engine::Action::Bind(this, key, fn));
    };
    bind(closeButton.get(), "close", [this] { gameObject().SetActive(false); });
    bind(BtnAddItem.get(), "add", [this] { AddItem(); });
    bind(BtnRemoveItem.get(), "remove", [this] { RemoveItem(); });
    if (auto* dd = dropdown.get())
        dd->onValueChanged.AddListener(engine::ActionT<int>::Bind(this, "dropdown", [this](int i) { OnDropDownValueChange(i); }));
    // This only fills the dropdown. The board keeps the zeros from Init, and no island is built
    // until a grid is selected or a cell is pressed.
    RefreshOptions();
}

void MakePanel::BuildBoard() {
    auto* container = MapPanelItemContainer.get();
    if (!container) return;
    for (int i = 0; i < GridTools::StageFrame; ++i)
        for (int j = 0; j < GridTools::StageFrame; ++j) {
            engine::GameObject* go = engine::Instantiate(mapItemBtn, &container->transform());
            MapItem* item = go ? go->GetComponent<MapItem>() : nullptr;
            if (!item) {
                engine::Log::Error("格子模板 " + mapItemBtn + " 读不到或没有 MapItem");
                return;
            }
            go->setName("old_" + std::to_string(i) + "_" + std::to_string(j));
            item->Init(i, j, 0);
            // The panel's own click: it works without the map maker's layers.
            // One flip per press, however often the press reaches the cell before its release.
            item->onPress = [this](MapItem& cell) {
                if (pressed_) return;
                pressed_ = true;
                OnIJValueChange(cell.i, cell.j);
            };
            item->onRelease = [this] { pressed_ = false; };
            // Cells are stored row by row, so cell (i, j) sits at i * StageFrame + j, the formula
            // OnIJValueChange uses to find it.
            mapItems.emplace_back(item);
        }
}

void MakePanel::RefreshOptions() {
    optionDatas = {mapEntry_};
    for (const auto& entry : blocks) optionDatas.push_back(std::to_string(entry.first));
    if (auto* dd = dropdown.get()) {
        dd->ClearOptions();
        dd->AddOptions(optionDatas);
        // A removal can leave selectIndex past the end. The list holds at least the map entry, so
        // the upper bound is never below 0.
        selectIndex = std::clamp(selectIndex, 0, static_cast<int>(optionDatas.size()) - 1);
        dd->SetValueWithoutNotify(selectIndex);
        dd->RefreshShownValue();
    }
}

// Turns the dropdown position back into a block number through the option's text. A position
// outside the block entries falls back to the map.
IntGrid* MakePanel::SelectedGrid() {
    if (selectIndex <= 0 || selectIndex >= static_cast<int>(optionDatas.size())) return &mapData;
    auto it = blocks.find(std::stoi(optionDatas[static_cast<size_t>(selectIndex)]));
    return it == blocks.end() ? nullptr : &it->second;
}

// The new entry is looked up by its text because the options follow the key order of blocks. With
// blocks 1 and 2 and index 3, the options become map, 1, 2, 3 and position 3 is selected.
void MakePanel::AddItem() {
    const int number = index++;
    blocks[number] = EmptyGrid();
    RefreshOptions();
    auto it = std::find(optionDatas.begin(), optionDatas.end(), std::to_string(number));
    OnDropDownValueChange(static_cast<int>(it - optionDatas.begin()));
}

// The map entry cannot be removed. The number is read from optionDatas before RefreshOptions
// rebuilds it. With blocks 1, 2, 3 and position 2 selected, block 2 goes and position 1, block 1,
// is shown next.
void MakePanel::RemoveItem() {
    if (selectIndex <= 0 || selectIndex >= static_cast<int>(optionDatas.size())) return;
    blocks.erase(std::stoi(optionDatas[static_cast<size_t>(selectIndex)]));
    const int previous = selectIndex - 1;
    RefreshOptions();
    OnDropDownValueChange(previous);
}

void MakePanel::OnDropDownValueChange(int i) {
    selectIndex = std::clamp(i, 0, static_cast<int>(optionDatas.size()) - 1);
    if (auto* dd = dropdown.get()) dd->SetValueWithoutNotify(selectIndex);
    engine::Log::Info("简易面板: 选中第 " + std::to_string(selectIndex) + " 项");
    if (IntGrid* g = SelectedGrid()) ShowGrid(*g);
}

// Redraws the board, with 0 for cells the grid does not cover, and rebuilds the island from
// scratch. The old island is cleared through its controller before islandData, the panel's handle
// to it, is dropped.
void MakePanel::ShowGrid(const IntGrid& grid) {
    for (auto& ref : mapItems)
        if (MapItem* item = ref.get())
            item->ChangeType(item->i < static_cast<int>(grid.size()) && item->j < static_cast<int>(grid[item->i].size()) ? grid[item->i][item->j] : 0);
    if (islandData)
        if (IslandController* old = islandData->controller.get()) old->ClearIsland();
    islandData.reset();
    // A fresh block has nothing to show yet; its first cell builds the island.
    if (GridTools::CellCount(grid) == 0) return;
    // An editor island: built at once and counted by no stage.
    engine::Transform* parent = islandContainer ? &islandContainer->transform() : &transform();
    islandData = IslandCreater::Instance().CreateIsland(grid, parent, parent->position(), IslandType::MapMaker);
}

// Updates only what changed: an existing island gets one item altered, and ShowGrid builds a whole
// one only when there is none. Positions outside the grid are ignored.
void MakePanel::OnIJValueChange(int i, int j) {
    IntGrid* g = SelectedGrid();
    if (!g || i < 0 || j < 0 || i >= static_cast<int>(g->size()) || j >= static_cast<int>((*g)[i].size())) return;
    int& cell = (*g)[i][j];
    cell = cell == 1 ? 0 : 1;
    if (!islandData || !islandData->controller) ShowGrid(*g);
    else if (IslandController* c = islandData->controller.get()) c->ChangeIslandItem(i, j, cell);
    const size_t at = static_cast<size_t>(i * GridTools::StageFrame + j);
    if (at < mapItems.size())
        if (MapItem* item = mapItems[at].get()) item->ChangeType(cell);
}

void MakePanel::LoadMap(const MapData& record) {
    mapData = record.mapData;
    // Grids are brought to the board's size first, since OnIJValueChange ignores presses outside a
    // grid's own size.
    GridTools::Normalize(mapData, GridTools::StageFrame, GridTools::StageFrame);
    blocks = record.blockData;
    mapEntry_ = "MapData";
    for (auto& [n, g] : blocks) GridTools::Normalize(g, GridTools::StageFrame, GridTools::StageFrame);
    // New numbers come after every loaded one, so adding never overwrites a loaded block.
    index = blocks.empty() ? 1 : std::max(1, blocks.rbegin()->first + 1);
    selectIndex = 0;
    RefreshOptions();
    OnDropDownValueChange(0);
}

// Each arrow press moves one entry and stops at either end instead of wrapping round.
void MakePanel::Update() {
    auto* input = engine::InputSystem::Current();
    if (!input) return;
    for (engine::Key key : input->keysDown()) {
        if (key == engine::Key::Left && selectIndex > 0) OnDropDownValueChange(selectIndex - 1);
        if (key == engine::Key::Right && selectIndex + 1 < static_cast<int>(optionDatas.size())) OnDropDownValueChange(selectIndex + 1);
    }
}
