/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * presses and drags become a fraction of the track, then a value, and end in Set, as do changes
 * from code. Set limits the value, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(Slider);

void Slider::Awake() {
    Selectable::Awake();
    // Deserialize stores the value as read; this brings it into range without calling listeners.
    Set(value_, false);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range works: from 10 to 0, the value 7 gives -3
    // / -10 = 0.3.
    if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp and never equal the stored value, so every call would
    // notify.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs for an unchanged value too, since the range or direction may have changed. The value is
    // stored by now, so listeners read the new one.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* f = fillRect.get()) {
        // Starts from the full track, so no anchor from another direction remains. At 0.3 the fill
        // spans 0 to 0.3, or 0.7 to 1 when reversed.
        f->setAnchorMin({0, 0});
        f->setAnchorMax({1, 1});
        if (vertical) {
            if (reversed) f->setAnchorMin({f->anchorMin().x, 1 - n}); else f->setAnchorMax({f->anchorMax().x, n});
        } else {
            if (reversed) f->setAnchorMin({1 - n, f->anchorMin().y}); else f->setAnchorMax({n, f->anchorMax().y});
        }
        f->setSizeDelta({});
        f->setAnchoredPosition({});
    }
    // Both anchors meet at the value along the track and stretch across it. The size delta is left
    // alone, so the handle keeps its own length.
    if (RectTransform* h = handleRect.get()) {
        const float p = reversed ? 1 - n : n;
        if (vertical) {
            h->setAnchorMin({0, p});
            h->setAnchorMax({1, p});
        } else {
            h->setAnchorMin({p, 0});
            h->setAnchorMax({p, 1});
        }
        h->setAnchoredPosition({});
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    // The fill's parent is the track; without a fill the slider itself.
    RectTransform* track = fillRect ? fillRect->parentRect() : nullptr;
    if (!track) track = &RectOf(gameObject());
    // The track is measured because the fill's own rectangle changes with the value. Example:
    // RightToLeft, pointer at 0.25 from the left, gives 0.75. Points beyond the ends are clamped
    // by setNormalizedValue.
    const Vec2 n = track->ScreenToNormalized(screen);
    float t = direction == Direction::BottomToTop || direction == Direction::TopToBottom ? n.y : n.x;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

void Slider::Deserialize(FieldReader& r) {
    Selectable::Deserialize(r);
    r("minValue", minValue);
    r("maxValue", maxValue);
    r("wholeNumbers", wholeNumbers);
    r("direction", direction);
    r("fillRect", fillRect);
    r("handleRect", handleRect);
    r("value", value_);
}

}  // namespace engine
