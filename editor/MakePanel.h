#pragma once
// The older map panel: one map grid and numbered block grids on a board of its own, shown as an
// editor island. Entry 0 of the dropdown is the map ("主菜单"), the others the blocks by number.
// Removing an entry removes its grid, and new numbers always come after the highest one in use.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/core/GridTools.h"
#include "editor/MapData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "framework/ui/UIBase.h"
#include "island/IslandData.h"

class MapItem;

class MakePanel : public net::quillfen::UIBase {
public:
    static engine::Ref<MakePanel> Instance;

    engine::Ref<engine::GameObject> MapPanelItemContainer;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Button> BtnAddItem;
    engine::Ref<engine::Button> BtnRemoveItem;
    engine::Ref<engine::GameObject> islandContainer;  // where the shown island is built
    std::vector<std::string> optionDatas;
    std::string mapItemBtn = "prefab/mapMaker/mapItemBtn";
    std::shared_ptr<IslandData> islandData;
    IntGrid mapData = EmptyGrid();
    std::map<int, IntGrid> blocks;
    std::vector<engine::Ref<MapItem>> mapItems;
    int index = 1;
    int selectIndex = 0;

    static IntGrid EmptyGrid() { return IntGrid(GridTools::StageFrame, std::vector<int>(GridTools::StageFrame, 0)); }

    void AddItem();
    void RemoveItem();
    void OnDropDownValueChange(int index);
    // The grid of the entry shown (entry 0: the map); nullptr when the entry has none.
    IntGrid* SelectedGrid();
    void ShowGrid(const IntGrid& grid);
    // A press on a cell flips it in the shown grid.
    void OnIJValueChange(int i, int j);
    MapData GetMapData() const { return {mapData, blocks}; }
    void LoadMap(const MapData& record);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildBoard();
    void RefreshOptions();
    bool pressed_ = false;
    std::string mapEntry_ = "主菜单";  // a loaded record names its map entry by its field
};
