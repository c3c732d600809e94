#pragma once
// Where a UI element sits: anchors (fractions of the parent's rectangle), pivot, size delta and
// anchored position, as designers know them. Canvas units, x right, y up, origin at the parent's
// lower-left; the canvas maps them to screen pixels. The object's transform scale scales the
// element (and its children) about the pivot; rotation is not used by the UI.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // Set through the setters so that the layout learns of the change (docs/ui-layout.md): a
    // still frame lays nothing out, a change re-runs only the layout it touches.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);

    // Own rectangle relative to the pivot (x, y = lower-left), in own units.
    Rect rect() const;
    // Its size when placed in `parentLocal` (the parent's rectangle as ToCanvas gives it), the
    // same sums as rect(): a layout group measures all its children against its one rectangle
    // instead of each child climbing to the canvas.
    Vec2 SizeIn(const Rect& parentLocal) const {
        const Rect& pr = parentLocal;
        const float ax0 = pr.x + anchorMin_.x * pr.width, ax1 = pr.x + anchorMax_.x * pr.width;
        const float ay0 = pr.y + anchorMin_.y * pr.height, ay1 = pr.y + anchorMax_.y * pr.height;
        return {(ax1 - ax0) + sizeDelta_.x, (ay1 - ay0) + sizeDelta_.y};
    }
    // Rectangle in canvas units (y up, origin the canvas's lower-left), scale applied.
    Rect CanvasRect() const;
    // Rectangle in screen pixels (y down, origin top-left).
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    // A screen point in fractions of this rectangle (0..1 inside, x right, y up).
    Vec2 ScreenToNormalized(Vec2 screen) const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    void SetSize(Vec2 size) { SetSizeWithCurrentAnchors(true, size.x); SetSizeWithCurrentAnchors(false, size.y); }
    // Stretch over the whole parent.
    void Stretch();
    // All four at once. A layout group placing its child says so: where it puts the child is
    // final for this pass, only a new size can matter to the layout above.
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta,
                      bool placedByParentLayout = false);

    // The canvas this element draws on (nearest up the hierarchy), or nullptr.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    void Deserialize(FieldReader& reader) override;

    // The mapping from this element's local units to canvas units.
    struct Affine {
        float sx = 1, sy = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
        Rect Apply(const Rect& r) const { return {r.x * sx + tx, r.y * sy + ty, r.width * sx, r.height * sy}; }
    };
    // `localRect` receives the rectangle in the parent's local units (before own scale).
    Affine ToCanvas(Rect* localRect = nullptr) const;
    // One step of the same: placed in a parent whose mapping is `parentMap` and whose rectangle is
    // `parentRect` (tree walks go down with this instead of climbing for every element).
    Affine PlaceIn(const Affine& parentMap, const Rect& parentRect, Rect& localRect) const;

protected:
    void OnEnable() override;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    // The rectangle's size changed: what lies under it and the layout above that reads it re-run.
    void SizeChanged();
    // Only where it sits changed: a layout group above that places it puts it back.
    void PositionChanged();

    // Who this element hangs from, found by climbing the tree once per shape of the scene
    // (World::structureVersion) rather than at every query.
    struct Links {
        const void* world = nullptr;
        uint64_t version = 0;
        RectTransform* parent = nullptr;
        Canvas* canvas = nullptr;  // nearest up, this object's own included
        Canvas* own = nullptr;     // on this object
    };
    const Links& links() const;
    mutable Links links_;
};

// The RectTransform of an object, added if missing (UI code builds elements in code this way).
RectTransform& RectOf(GameObject& go);

}  // namespace engine
