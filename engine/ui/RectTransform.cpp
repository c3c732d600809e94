#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

QF_REGISTER_COMPONENT(RectTransform);

RectTransform& RectOf(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return go.AddComponent<RectTransform>();
}

const RectTransform::Links& RectTransform::links() const {
    const World& world = gameObject().world();
    if (links_.world == &world && links_.version == world.structureVersion()) return links_;
    Links l;
    l.world = &world;
    l.version = world.structureVersion();
    // A plain object in between (a grouping node) passes its parent's rectangle through.
    for (Transform* p = const_cast<RectTransform*>(this)->transform().parent(); p; p = p->parent()) {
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

RectTransform::Affine RectTransform::PlaceIn(const Affine& pm, const Rect& pr, Rect& localOut) const {
    const float ax0 = pr.x + anchorMin.x * pr.width, ax1 = pr.x + anchorMax.x * pr.width;
    const float ay0 = pr.y + anchorMin.y * pr.height, ay1 = pr.y + anchorMax.y * pr.height;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    localOut = {px - pivot.x * w, py - pivot.y * h, w, h};
    // Own scale about the pivot, then the parent's mapping.
    const Vec3 s = const_cast<RectTransform*>(this)->transform().localScale();
    Affine own{s.x, s.y, px - px * s.x, py - py * s.y};
    return {pm.sx * own.sx, pm.sy * own.sy, pm.sx * own.tx + pm.tx, pm.sy * own.ty + pm.ty};
}

Rect RectTransform::rect() const {
    Rect local;
    ToCanvas(&local);
    return {-pivot.x * local.width, -pivot.y * local.height, local.width, local.height};
}

Rect RectTransform::CanvasRect() const {
    Rect local;
    const Affine m = ToCanvas(&local);
    return m.Apply(local);
}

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

Vec2 RectTransform::ScreenToNormalized(Vec2 s) const {
    const Rect r = ScreenRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? 1.0f - (s.y - r.y) / r.height : 0};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const RectTransform* parent = parentRect();
    float parentSize = 0;
    if (parent) {
        const Rect pr = parent->rect();
        parentSize = horizontal ? pr.width : pr.height;
    } else if (Canvas* c = canvas()) {
        parentSize = horizontal ? c->canvasSize().x : c->canvasSize().y;
    }
    if (horizontal) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize;
}

void RectTransform::Deserialize(FieldReader& r) {
    bool stretch = false;
    if (r("stretch", stretch) && stretch) Stretch();
    r("anchorMin", anchorMin);
    r("anchorMax", anchorMax);
    r("pivot", pivot);
    r("anchoredPosition", anchoredPosition);
    r("sizeDelta", sizeDelta);
    r("size", sizeDelta);  // for point anchors the size delta is the size
}

}  // namespace engine
