/*
 * Draws a grid as a centred set of block prefabs. CreateReportBlock empties the holder, works out
 * one cell size that fits the grid, then loads a block for each value 1. The holder is
 * ReportBlockContainer, or this object itself when none is set, and clearing, building and
 * counting must agree on that choice.
 */
#include "ui/island/UI3DMesh.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(UI3DMesh);

engine::Ref<UI3DMesh> UI3DMesh::Instance;

void UI3DMesh::Deserialize(engine::FieldReader& r) {
    r("ReportBlockContainer", ReportBlockContainer);
    r("cellSize", cellSize);
}

void UI3DMesh::Awake() { Instance = engine::Ref<UI3DMesh>(this); }

void UI3DMesh::OnDestroy() {
    // Only the registered mesh clears Instance; a newer one that took its place stays reachable.
    if (Instance.get() == this) Instance = nullptr;
}

void UI3DMesh::Clear() {
    engine::GameObject* holder = ReportBlockContainer ? ReportBlockContainer.get() : &gameObject();
    for (const auto& c : holder->transform().children()) engine::Object::Destroy(*c);
}

int UI3DMesh::CreateReportBlock(const IntGrid& grid) {
    Clear();
    engine::GameObject* holder = ReportBlockContainer ? ReportBlockContainer.get() : &gameObject();
    const int rows = static_cast<int>(grid.size());
    int columns = 0;
    // Rows may differ in length, so the widest one sets the centre and the width to fit.
    for (const auto& row : grid) columns = std::max(columns, static_cast<int>(row.size()));
    // Row i runs down the screen, column j across; the shape sits on the holder's middle.
    const float midI = (rows - 1) / 2.0f, midJ = (columns - 1) / 2.0f;
    // A large island shrinks its cells to stay inside the holder.
    float size = cellSize;
    if (auto* box = holder->GetComponent<engine::RectTransform>()) {
        const auto r = box->rect();
        // Ten rows in a holder 300 high give 30 instead of the default 44. An empty grid or a box
        // without size skips the division.
        if (rows > 0 && r.height > 0) size = std::min(size, r.height / rows);
        if (columns > 0 && r.width > 0) size = std::min(size, r.width / columns);
    }
    int placed = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < static_cast<int>(grid[i].size()); ++j) {
            if (grid[i][j] != 1) continue;
            engine::GameObject* cell = UITools::LoadAt(kReportBlock, &holder->transform());
            // A failed load ends the build; the cells already placed stay and are counted.
            if (!cell) return placed;
            cell->setName("ReportBlock" + std::to_string(i) + "_" + std::to_string(j));
            if (auto* rt = cell->GetComponent<engine::RectTransform>()) {
                // In a 3 by 3 grid at size 44 both middles are 1, so cell (0, 2) lands at (44,
                // 44): rows are subtracted because y grows upwards.
                rt->setAnchoredPosition({(j - midJ) * size, (midI - i) * size});
                rt->setSizeDelta({size * 0.9f, size * 0.9f});
            }
            ++placed;
        }
    return placed;
}

int UI3DMesh::cellCount() const {
    const engine::GameObject* holder = ReportBlockContainer ? ReportBlockContainer.get() : &gameObject();
    int n = 0;
    for (const auto& c : holder->transform().children())
        if (!c->isDestroying()) ++n;
    return n;
}

void UI3DMesh::ShowMe() { gameObject().SetActive(true); }
void UI3DMesh::HideMe() { gameObject().SetActive(false); }
