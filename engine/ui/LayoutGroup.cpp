/*
 * Arranges child rectangles in a row, a column or a grid, and can size an object to its content.
 * Enabling or disabling a component here places nothing itself; it marks the rectangle dirty in
 * the UI system. SetLayout and PreferredSize both start from LayoutChildren, so they deal with the
 * same children in the same order. Positions are worked out from the parent's top left corner with
 * y down, and Place converts them. ContentSizeFitter::Fit takes the preferred size of a group on
 * its object, or else of a text, and applies it to its own rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

QF_REGISTER_COMPONENT(HorizontalLayoutGroup);
QF_REGISTER_COMPONENT(VerticalLayoutGroup);
QF_REGISTER_COMPONENT(GridLayoutGroup);
QF_REGISTER_COMPONENT(ContentSizeFitter);

// Children come in hierarchy order. Those switched off or without a RectTransform are left out, so
// they leave no gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : transform().children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

namespace {
// Does nothing in a world that has no UI system.
void MarkOwn(Component& c) {
    if (UISystem* ui = c.gameObject().world().GetSystem<UISystem>()) ui->MarkLayoutDirty(RectOf(c.gameObject()));
}
}  // namespace

void LayoutGroup::OnEnable() { MarkOwn(*this); }
void LayoutGroup::OnDisable() { MarkOwn(*this); }

// Takes the child's top left corner, y down, and places its pivot from the parent's top left, y
// up. With a centred pivot, x 10, y 20 and size 100 x 40 give the position (60, -40).
void LayoutGroup::Place(RectTransform& c, float x, float y, float w, float h) {
    const Vec2 pivot = c.pivot();
    c.SetPlacement({0, 1}, {0, 1}, {x + pivot.x * w, -(y + (1 - pivot.y) * h)}, {w, h}, true);
}

void LayoutGroup::Deserialize(FieldReader& r) {
    // Taken over only as an array of exactly four numbers; otherwise the present padding stays.
    if (const auto* p = r.Raw("padding"); p && p->is_array() && p->size() == 4) {
        float v[4];
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            if (!(*p)[i].is_number()) ok = false;
            else v[i] = (*p)[i].get<float>();
        }
        if (ok) padding = {v[0], v[1], v[2], v[3]};
    }
    r("childAlignment", childAlignment);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform& self = RectOf(gameObject());
    Rect local;
    self.ToCanvas(&local);
    const Rect box{-self.pivot().x * local.width, -self.pivot().y * local.height, local.width, local.height};
    const auto kids = LayoutChildren();
    const float innerW = box.width - padding.left - padding.right;
    const float innerH = box.height - padding.top - padding.bottom;
    const Vec2 need = PreferredSize();
    // Reads the alignment as a 3 x 3 grid: 5 gives h = 2 and v = 1. Half of each number is the
    // share of the spare room put before the content: none, half or all.
    const int h = static_cast<int>(childAlignment) % 3, v = static_cast<int>(childAlignment) / 3;
    // Leftover space along the main axis moves the run by the alignment.
    float along = vertical_ ? padding.top : padding.left;
    // A box 300 high whose content needs 200 starts 50 lower at v = 1. The need includes the
    // padding, so that is not counted twice.
    if (vertical_) along += (box.height - need.y) * (v * 0.5f);
    else along += (box.width - need.x) * (h * 0.5f);
    // The gaps come off before the split: 320 inside with a spacing of 10 and three children gives
    // 100 each. No children would mean a division by zero.
    const float shareW = kids.empty() ? 0 : (innerW - spacing * (kids.size() - 1)) / kids.size();
    for (RectTransform* c : kids) {
        const Vec2 cs = c->SizeIn(local);
        float w = cs.x, hh = cs.y;
        if (vertical_) {
            if (childControlWidth) w = innerW;
            // Across the run each child is aligned on its own within the inner width.
            const float x = padding.left + (innerW - w) * (h * 0.5f);
            Place(*c, x, along, w, hh);
            along += hh + spacing;
        } else {
            if (childControlWidth) w = shareW;
            if (childControlHeight) hh = innerH;
            const float y = padding.top + (innerH - hh) * (v * 0.5f);
            Place(*c, along, y, w, hh);
            along += w + spacing;
        }
    }
}

// Sizes add up along the run and only the largest counts across it. A row of 100 and 50 with
// spacing 10 and 5 of padding on either side asks for a width of 170.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto kids = LayoutChildren();
    Rect local;
    RectOf(gameObject()).ToCanvas(&local);
    float main = 0, cross = 0;
    for (RectTransform* c : kids) {
        const Vec2 cs = c->SizeIn(local);
        main += vertical_ ? cs.y : cs.x;
        cross = std::max(cross, vertical_ ? cs.x : cs.y);
    }
    // The check matters because the size is unsigned: 0 - 1 would wrap to a huge number.
    if (kids.size() > 1) main += spacing * (kids.size() - 1);
    return vertical_ ? Vec2{cross + padding.left + padding.right, main + padding.top + padding.bottom}
                     : Vec2{main + padding.left + padding.right, cross + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Deserialize(FieldReader& r) {
    LayoutGroup::Deserialize(r);
    r("spacing", spacing);
    r("childControlWidth", childControlWidth);
    r("childControlHeight", childControlHeight);
}

// The result is at least 1, since the callers divide by it. A fixed row count rounds up: 7
// children in 3 rows take 3 columns.
int GridLayoutGroup::Columns(int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        return std::max(1, (count + rows - 1) / rows);
    }
    const float innerW = RectOf(gameObject()).rect().width - padding.left - padding.right;
    // The last column needs no gap after it, so one spacing is added to the width: 320 inside with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

void GridLayoutGroup::SetLayout() {
    const auto kids = LayoutChildren();
    const int cols = Columns(static_cast<int>(kids.size()));
    for (size_t i = 0; i < kids.size(); ++i) {
        // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(*kids[i], padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = Columns(n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Columns left empty take no room: 2 children in a 3-column grid ask for two cells and one
    // gap.
    const int usedCols = std::min(n, cols);
    return {padding.left + padding.right + usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Deserialize(FieldReader& r) {
    LayoutGroup::Deserialize(r);
    r("cellSize", cellSize);
    r("spacing", spacing);
    r("constraint", constraint);
    r("constraintCount", constraintCount);
}

void ContentSizeFitter::OnEnable() {
    // Paired with the call in OnDisable, so a disabled fitter is no longer watched.
    if (UISystem* ui = gameObject().world().GetSystem<UISystem>()) ui->WatchFitter(*this, true);
    MarkOwn(*this);
}

void ContentSizeFitter::OnDisable() {
    if (UISystem* ui = gameObject().world().GetSystem<UISystem>()) ui->WatchFitter(*this, false);
    MarkOwn(*this);
}

// A layout group takes precedence over a text on the same object; with neither, the rectangle is
// left alone.
void ContentSizeFitter::Fit() {
    Vec2 want;
    if (auto* g = GetComponent<LayoutGroup>()) want = g->PreferredSize();
    else if (auto* t = GetComponent<Text>()) {
        want = t->preferredSize();
        // Records which state of the text this size was computed for.
        fittedTo_ = t->layoutKey();
    } else return;
    RectTransform& rt = RectOf(gameObject());
    // The flag picks the axis, true for width, and an axis without its fit switch keeps its size.
    if (horizontalFit) rt.SetSizeWithCurrentAnchors(true, want.x);
    if (verticalFit) rt.SetSizeWithCurrentAnchors(false, want.y);
}

void ContentSizeFitter::Deserialize(FieldReader& r) {
    r("horizontalFit", horizontalFit);
    r("verticalFit", verticalFit);
}

}  // namespace engine
