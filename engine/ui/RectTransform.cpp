/*
 * Turns anchors, pivot, size delta and anchored position into rectangles, and tells the UI system
 * when they change. Rectangles are not stored: each query climbs to the canvas through ToCanvas
 * and applies PlaceIn at every level on the way back, so a change shows in the next query. Only
 * the links to parent and canvas are cached, until the scene's structure version moves. Setters
 * ignore equal values and otherwise mark either the layout or just the placement dirty.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

QF_REGISTER_COMPONENT(RectTransform);

RectTransform& RectOf(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return go.AddComponent<RectTransform>();
}

// Without a UI system in the world nothing is marked; the new values still count in the next
// query.
void RectTransform::SizeChanged() {
    if (UISystem* ui = gameObject().world().GetSystem<UISystem>()) ui->MarkLayoutDirty(*this);
}

void RectTransform::PositionChanged() {
    if (UISystem* ui = gameObject().world().GetSystem<UISystem>()) ui->MarkPlacementDirty(*this);
}

// Appearing under a layout group (added to an object already placed) changes what it places.
void RectTransform::OnEnable() { PositionChanged(); }

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    SizeChanged();
}

void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    SizeChanged();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    SizeChanged();
}

void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    SizeChanged();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    PositionChanged();
}

void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    SizeChanged();
}

void RectTransform::Stretch() { SetPlacement({0, 0}, {1, 1}, {}, {}); }

// Compares before writing, so the four values cost at most one mark. A size change covers a move
// made with it, and is reported even when a layout group does the placing. The pivot keeps its
// value.
void RectTransform::SetPlacement(Vec2 min, Vec2 max, Vec2 position, Vec2 size, bool placedByParentLayout) {
    const bool sized = min != anchorMin_ || max != anchorMax_ || size != sizeDelta_;
    const bool moved = position != anchoredPosition_;
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition_ = position;
    sizeDelta_ = size;
    if (sized) SizeChanged();
    else if (moved && !placedByParentLayout) PositionChanged();
}

const RectTransform::Links& RectTransform::links() const {
    const World& world = gameObject().world();
    // The world starts out null, so the first call always climbs.
    if (links_.world == &world && links_.version == world.structureVersion()) return links_;
    Links l;
    l.world = &world;
    l.version = world.structureVersion();
    // A plain object in between (a grouping node) passes its parent's rectangle through.
    for (Transform* p = const_cast<RectTransform*>(this)->transform().parent(); p; p = p->parent()) {
        // Looked for before the canvas check, so a canvas object's own rectangle can be the
        // parent. A canvas without one ends the climb with no parent, and ToCanvas then uses the
        // canvas size.
        if (auto* rt = p->gameObject().GetComponent<RectTransform>()) {
            l.parent = rt;
            break;
        }
        if (p->gameObject().GetComponent<Canvas>()) break;
    }
    l.canvas = gameObject().GetComponentInParent<Canvas>();
    l.own = gameObject().GetComponent<Canvas>();
    links_ = l;
    return links_;
}

RectTransform* RectTransform::parentRect() const { return links().parent; }

Canvas* RectTransform::canvas() const { return links().canvas; }

// Recurses up to the root canvas, whose mapping is the identity. A nested canvas is placed like
// any other element. With neither parent nor canvas the parent rectangle is empty at the origin,
// so anchors add nothing and only position, pivot and size delta count.
RectTransform::Affine RectTransform::ToCanvas(Rect* localOut) const {
    // A canvas root covers the screen in canvas units.
    if (Canvas* own = links().own; own && own->isRootCanvas()) {
        const Vec2 size = own->canvasSize();
        if (localOut) *localOut = {0, 0, size.x, size.y};
        return {};
    }
    const RectTransform* parent = parentRect();
    Rect pr{0, 0, 0, 0};
    Affine pm;
    if (parent) {
        pm = parent->ToCanvas(&pr);
        // Children are laid out in the parent's own units: its rectangle from its lower-left.
        pr = {pr.x, pr.y, pr.width, pr.height};
    } else if (Canvas* c = canvas()) {
        const Vec2 size = c->canvasSize();
        pr = {0, 0, size.x, size.y};
    }
    Rect local;
    const Affine m = PlaceIn(pm, pr, local);
    if (localOut) *localOut = local;
    return m;
}

// Example: in an 800x600 parent at the origin, both anchors and the pivot at 0.5 and a size delta
// of 100x100 put the pivot at (400, 300) and the local rectangle at (350, 250). With a scale of
// 0.5, own.tx is 400 - 400 * 0.5 = 200, so the edges 350 and 450 map to 375 and 425, still centred
// on 400.
RectTransform::Affine RectTransform::PlaceIn(const Affine& pm, const Rect& pr, Rect& localOut) const {
    const float ax0 = pr.x + anchorMin_.x * pr.width, ax1 = pr.x + anchorMax_.x * pr.width;
    const float ay0 = pr.y + anchorMin_.y * pr.height, ay1 = pr.y + anchorMax_.y * pr.height;
    const float w = (ax1 - ax0) + sizeDelta_.x, h = (ay1 - ay0) + sizeDelta_.y;
    const float px = ax0 + (ax1 - ax0) * pivot_.x + anchoredPosition_.x;
    const float py = ay0 + (ay1 - ay0) * pivot_.y + anchoredPosition_.y;
    localOut = {px - pivot_.x * w, py - pivot_.y * h, w, h};
    // Own scale about the pivot, then the parent's mapping.
    const Vec3 s = const_cast<RectTransform*>(this)->transform().localScale();
    Affine own{s.x, s.y, px - px * s.x, py - py * s.y};
    return {pm.sx * own.sx, pm.sy * own.sy, pm.sx * own.tx + pm.tx, pm.sy * own.ty + pm.ty};
}

// Drops the mapping, so neither its own scale nor a parent's changes this size.
Rect RectTransform::rect() const {
    Rect local;
    ToCanvas(&local);
    return {-pivot_.x * local.width, -pivot_.y * local.height, local.width, local.height};
}

Rect RectTransform::CanvasRect() const {
    Rect local;
    const Affine m = ToCanvas(&local);
    return m.Apply(local);
}

// Flips y, so the top edge gives the screen y. Example: canvas height 600, scale 2, a rectangle at
// y 500 with height 50: 1200 - 550 * 2 = 100 pixels from the top.
Rect RectTransform::ScreenRect() const {
    const Rect r = CanvasRect();
    Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    const float screenH = c ? c->canvasSize().y * scale : 0.0f;
    return {r.x * scale, screenH - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

Vec2 RectTransform::ScreenCenter() const {
    const Rect r = ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Not clamped: points outside give values below 0 or above 1. An axis without size gives 0 instead
// of dividing by zero.
Vec2 RectTransform::ScreenToNormalized(Vec2 s) const {
    const Rect r = ScreenRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? 1.0f - (s.y - r.y) / r.height : 0};
}

// Solves PlaceIn's size sum for the size delta. Example: anchors 0 to 1 in a parent 800 wide and a
// wanted width of 300 give 300 - 800 = -500.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const RectTransform* parent = parentRect();
    float parentSize = 0;
    if (parent) {
        const Rect pr = parent->rect();
        parentSize = horizontal ? pr.width : pr.height;
    } else if (Canvas* c = canvas()) {
        parentSize = horizontal ? c->canvasSize().x : c->canvasSize().y;
    }
    Vec2 d = sizeDelta_;
    if (horizontal) d.x = size - (anchorMax_.x - anchorMin_.x) * parentSize;
    else d.y = size - (anchorMax_.y - anchorMin_.y) * parentSize;
    setSizeDelta(d);
}

void RectTransform::Deserialize(FieldReader& r) {
    bool stretch = false;
    // Comes first, so that anchors, position or size given explicitly replace the stretched ones.
    if (r("stretch", stretch) && stretch) Stretch();
    // Read before the element is placed; placing it lays it out.
    r("anchorMin", anchorMin_);
    r("anchorMax", anchorMax_);
    r("pivot", pivot_);
    r("anchoredPosition", anchoredPosition_);
    r("sizeDelta", sizeDelta_);
    r("size", sizeDelta_);  // for point anchors the size delta is the size
}

}  // namespace engine
