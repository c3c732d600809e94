#pragma once
// A chapter's picture on the stage map: a 10 x 10 frame in which every passed stage adds its cells
// ("Stage" + id) over the faint cells of its region ("StageRange" + id). A new cell can be made
// hidden and animated, for the flight that brings it in; a still one replaces it afterwards.
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"

class StageBlockShow : public net::quillfen::UIBase {
public:
    static constexpr int kFrame = 10;  // cells per side of the chapter's frame

    int chapterID = 0;
    float cellSize = 72;

    // The passed stages' cells and their regions' cells, drawn still.
    void InitBlock(const std::vector<int>& passedStages);
    void InitRangeBlock(const std::vector<int>& passedStages);
    // The group of cells of stage `stageID` (made if missing). Animated: hidden until shown and
    // pulsing once shown. nullptr for a stage without a picture in this chapter.
    engine::GameObject* CreateBlock(int stageID, bool animated);
    engine::GameObject* CreateRangeBlock(int stageID, bool animated);
    // Animated cells of the stage become still ones.
    void SettleBlock(int stageID);
    // The mean of the stage's cells' places, in this picture's own units from its centre.
    engine::Vec2 GetBlockCenter(int stageID) const;
    // The same in canvas units.
    engine::Vec2 GetBlockCanvasCenter(int stageID) const;
    bool HasBlock(int stageID) const;

    // The cells of `grid` under `holder`, each `size` wide, in the frame's places (or around the
    // shape's own middle with `centred`); the number placed.
    static int DrawCells(engine::Transform& holder, const IntGrid& grid, float size, engine::Color color, bool centred);
    static engine::Color StageColor();
    static engine::Color RangeColor();

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void OnEnable() override;

private:
    void OnPassNewStage(int stageID);
    engine::GameObject* Group(const std::string& name) const;
    engine::GameObject* MakeGroup(const std::string& name, const IntGrid* grid, engine::Color color, bool animated);
};
