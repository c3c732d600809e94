/*
 * Moves a content rectangle inside a view by changing its anchored position. Drags go through
 * Scroll and code may set a normalised position; both then call Clamp, which measures the moved
 * content afresh and pulls it back to the edges, and only after that tell the listeners.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Canvas.h"

namespace engine {

QF_REGISTER_COMPONENT(ScrollRect);
QF_REGISTER_COMPONENT(RectMask);

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return &RectOf(gameObject());
}

// Example: a view from 0 to 400 and content 1000 high at y -600 give 600 / 600 = 1, the top.
// Content that fits reports (0, 1), the corner where Clamp puts it.
Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {};
    const Rect cr = c->CanvasRect(), vr = view()->CanvasRect();
    Vec2 n{0, 1};
    if (cr.width > vr.width) n.x = Clamp01((vr.x - cr.x) / (cr.width - vr.width));
    if (cr.height > vr.height) n.y = Clamp01((vr.y - cr.y) / (cr.height - vr.height));
    return n;
}

// Solves normalizedPosition for the content's corner and moves by the difference. An axis that is
// switched off, or whose content fits, gets no move here. Listeners run even if nothing moved.
void ScrollRect::setNormalizedPosition(Vec2 n) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect cr = c->CanvasRect(), vr = view()->CanvasRect();
    Vec2 d{};
    if (horizontal && cr.width > vr.width) d.x = (vr.x - Clamp01(n.x) * (cr.width - vr.width)) - cr.x;
    if (vertical && cr.height > vr.height) d.y = (vr.y - Clamp01(n.y) * (cr.height - vr.height)) - cr.y;
    c->setAnchoredPosition(c->anchoredPosition() + d);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Scroll(Vec2 delta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    c->setAnchoredPosition(c->anchoredPosition() + delta);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

// Works on both axes, even one switched off for scrolling. Example: a view from 0 to 400 and
// content 1000 high at y 50 leave a gap at the bottom, so d.y is -50.
void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect cr = c->CanvasRect(), vr = view()->CanvasRect();
    Vec2 d{};
    if (cr.width <= vr.width) d.x = vr.x - cr.x;  // short content sits at the left
    else if (cr.x > vr.x) d.x = vr.x - cr.x;
    else if (cr.x + cr.width < vr.x + vr.width) d.x = vr.x + vr.width - (cr.x + cr.width);
    if (cr.height <= vr.height) d.y = (vr.y + vr.height) - (cr.y + cr.height);  // and at the top
    else if (cr.y + cr.height < vr.y + vr.height) d.y = (vr.y + vr.height) - (cr.y + cr.height);
    else if (cr.y > vr.y) d.y = vr.y - cr.y;
    c->setAnchoredPosition(c->anchoredPosition() + d);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Canvas* canvas = view()->canvas();
    // The delta is in pixels: at scale 2, dragging 10 pixels down moves the content by -5 units.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Screen y grows downwards, canvas y upwards.
    Scroll({e.delta.x / scale, -e.delta.y / scale});
}

void ScrollRect::Deserialize(FieldReader& r) {
    r("content", content);
    r("viewport", viewport);
    r("horizontal", horizontal);
    r("vertical", vertical);
}

}  // namespace engine
