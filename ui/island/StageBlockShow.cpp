/*
 * Draws the cells of passed stages on a chapter's picture, one named child group per stage and
 * another for its region. The Init methods fill the picture from a list, and OnPassNewStage adds a
 * stage when the event arrives. Both go through CreateBlock and CreateRangeBlock, which refuse
 * stages of other chapters and reuse a group that exists, so repeating a call does not draw twice.
 * The groups themselves are the only record of what is drawn: HasBlock, SettleBlock and the centre
 * methods look them up by name.
 */
#include "ui/island/StageBlockShow.h"

#include <algorithm>

#include "config/stage/ChapterDataTools.h"
#include "config/stage/StageMgr.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(StageBlockShow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
constexpr const char* kCell = "prefab/chapter/stage_block";
std::string StageName(int id) { return "Stage" + std::to_string(id); }
std::string RangeName(int id) { return "StageRange" + std::to_string(id); }
}  // namespace

void StageBlockShow::Deserialize(engine::FieldReader& r) {
    r("chapterID", chapterID);
    r("cellSize", cellSize);
}

void StageBlockShow::OnEnable() { EventCenter::Instance().AddListener(EventKey::PassNewStage, this, &StageBlockShow::OnPassNewStage); }

engine::Color StageBlockShow::StageColor() { return engine::Color::RGBA8(0x5D, 0xBB, 0x4F); }
engine::Color StageBlockShow::RangeColor() { return engine::Color::RGBA8(0xCF, 0xE3, 0xF2, 0x55); }

// Row i runs downwards and column j to the right, measured from the middle of the frame. With
// kFrame 10 the middle is 4.5, so at size 72 cell (0, 0) sits at (-324, 324) and cell (9, 9) at
// (324, -324).
int StageBlockShow::DrawCells(engine::Transform& holder, const IntGrid& grid, float size, engine::Color color, bool centred) {
    float midI = (kFrame - 1) / 2.0f, midJ = (kFrame - 1) / 2.0f;
    // The middle of the shape's bounding box replaces the frame's: cells in rows 2 to 3 give midI
    // 2.5. A grid without any 1 leaves maxI at -1 and places nothing.
    if (centred) {
        int minI = INT32_MAX, maxI = -1, minJ = INT32_MAX, maxJ = -1;
        for (int i = 0; i < static_cast<int>(grid.size()); ++i)
            for (int j = 0; j < static_cast<int>(grid[i].size()); ++j)
                if (grid[i][j] == 1) minI = std::min(minI, i), maxI = std::max(maxI, i), minJ = std::min(minJ, j), maxJ = std::max(maxJ, j);
        if (maxI < 0) return 0;
        midI = (minI + maxI) / 2.0f, midJ = (minJ + maxJ) / 2.0f;
    }
    int placed = 0;
    for (int i = 0; i < static_cast<int>(grid.size()); ++i)
        for (int j = 0; j < static_cast<int>(grid[i].size()); ++j) {
            if (grid[i][j] != 1) continue;
            engine::GameObject* cell = UITools::LoadAt(kCell, &holder);
            // If the prefab does not load, the drawing stops and the number placed so far is
            // returned.
            if (!cell) return placed;
            if (auto* rt = cell->GetComponent<engine::RectTransform>()) {
                rt->setAnchoredPosition({(j - midJ) * size, (midI - i) * size});
                // Each cell is 4 units smaller than its place, which leaves a gap between
                // neighbours.
                rt->setSizeDelta({size - 4, size - 4});
            }
            if (auto* img = cell->GetComponent<engine::Image>()) img->color = color;
            ++placed;
        }
    return placed;
}

// Groups being destroyed are passed over, so a dying one is neither reused nor measured.
engine::GameObject* StageBlockShow::Group(const std::string& name) const {
    for (const auto& c : const_cast<StageBlockShow*>(this)->transform().children())
        if (c->name() == name && !c->isDestroying()) return c.get();
    return nullptr;
}

// Returns the group of that name, drawing it first if there is none. An existing group keeps its
// cells and colour, whatever grid and color say; animated hides it again.
engine::GameObject* StageBlockShow::MakeGroup(const std::string& name, const IntGrid* grid, engine::Color color, bool animated) {
    if (engine::GameObject* g = Group(name)) {
        if (animated) g->SetActive(false);
        return g;
    }
    // Tested after the lookup, so a group that exists is still found when the stage has no
    // picture.
    if (!grid) return nullptr;
    engine::GameObject* g = &engine::GameObject::Create(name, &transform());
    engine::RectTransform& rt = engine::RectOf(*g);
    rt.Stretch();
    DrawCells(g->transform(), *grid, cellSize, color, false);
    if (animated) g->SetActive(false);
    return g;
}

engine::GameObject* StageBlockShow::CreateBlock(int stageID, bool animated) {
    if (StageMgr::Instance().GetChapterIDByStageID(stageID) != chapterID) return nullptr;
    const StagePicture* pic = ChapterDataTools::Instance().GetStagePicture(StageMgr::Instance().GetStagePatchID(stageID));
    engine::GameObject* g = MakeGroup(StageName(stageID), pic ? &pic->data : nullptr, StageColor(), animated);
    if (g && animated) {
        // Shown by the flight's arrival, then pulses until it settles.
        g->transform().setLocalScale({1.08f, 1.08f, 1.08f});
        // Eases from 1.08 to 1 in half a second of unscaled time; SettleBlock can cut it short.
        engine::Tweens::Scale(g->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUnscaled();
    }
    return g;
}

// Regions are always drawn still: MakeGroup is given false, and the animated argument has no
// effect.
engine::GameObject* StageBlockShow::CreateRangeBlock(int stageID, bool animated) {
    if (StageMgr::Instance().GetChapterIDByStageID(stageID) != chapterID) return nullptr;
    const StagePicture* pic = ChapterDataTools::Instance().GetRangeStagePicture(StageMgr::Instance().GetStagePatchID(stageID));
    engine::GameObject* g = MakeGroup(RangeName(stageID), pic ? &pic->data : nullptr, RangeColor(), false);
    // The region goes under the stage's own cells.
    if (g) g->transform().SetSiblingIndex(0);
    (void)animated;
    return g;
}

void StageBlockShow::SettleBlock(int stageID) {
    if (engine::GameObject* g = Group(StageName(stageID))) {
        // The tweens are killed before the scale is reset, or a running one would write its own
        // scale over it.
        engine::Tweens::KillAll(*g);
        g->transform().setLocalScale({1, 1, 1});
        g->SetActive(true);
    }
}

bool StageBlockShow::HasBlock(int stageID) const { return Group(StageName(stageID)) != nullptr; }

void StageBlockShow::InitBlock(const std::vector<int>& passedStages) {
    // Activated explicitly, because CreateBlock may return a group that an earlier animated call
    // left hidden.
    for (int s : passedStages)
        if (engine::GameObject* g = CreateBlock(s, false)) g->SetActive(true);
}

void StageBlockShow::InitRangeBlock(const std::vector<int>& passedStages) {
    for (int s : passedStages) CreateRangeBlock(s, false);
}

// Averages the cells' anchored positions. Two cells in row 4, columns 4 and 5, at size 72 lie at
// (-36, 36) and (36, 36), giving (0, 36). A stage without a group, or a group without cells, gives
// (0, 0), the same as a shape centred in the frame.
engine::Vec2 StageBlockShow::GetBlockCenter(int stageID) const {
    engine::GameObject* g = Group(StageName(stageID));
    if (!g) return {};
    engine::Vec2 sum{};
    int n = 0;
    for (const auto& c : g->transform().children())
        if (auto* rt = c->GetComponent<engine::RectTransform>()) {
            sum = sum + rt->anchoredPosition();
            ++n;
        }
    return n ? engine::Vec2{sum.x / n, sum.y / n} : engine::Vec2{};
}

// Scales the local centre by the ratio of canvas size to own size and adds it to the middle of the
// canvas rectangle. A picture 720 wide shown 360 wide has sx 0.5, so a local x of -324 becomes 162
// left of the middle. A zero own size falls back to a scale of 1, avoiding a division by zero.
engine::Vec2 StageBlockShow::GetBlockCanvasCenter(int stageID) const {
    auto* rt = const_cast<StageBlockShow*>(this)->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return {};
    const engine::Rect r = rt->CanvasRect();
    const engine::Vec2 local = GetBlockCenter(stageID);
    const float sx = rt->rect().width > 0 ? r.width / rt->rect().width : 1;
    const float sy = rt->rect().height > 0 ? r.height / rt->rect().height : 1;
    return {r.x + r.width / 2 + local.x * sx, r.y + r.height / 2 + local.y * sy};
}

void StageBlockShow::OnPassNewStage(int stageID) {
    if (!ChapterDataTools::Instance().GetChapterInfoByID(chapterID)) {
        engine::Log::Error("data为空！！！！！！！");
        return;
    }
    // The event reaches each enabled picture, so stages of other chapters are dropped here.
    if (StageMgr::Instance().GetChapterIDByStageID(stageID) != chapterID) return;
    // Drawn still now; the window that flies it in hides it until the cell lands.
    if (engine::GameObject* g = CreateBlock(stageID, false)) g->SetActive(true);
    // Made after the stage's cells, yet it lies beneath them, because CreateRangeBlock moves it to
    // sibling index 0.
    CreateRangeBlock(stageID, false);
}
