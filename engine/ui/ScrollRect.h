#pragma once
// A scroll view: dragging moves the content inside the viewport, held inside its edges. The
// normalised position is 0..1 (x: 0 left; y: 1 top). Put a RectMask on the viewport to clip.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object
    bool horizontal = true;
    bool vertical = true;
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override { dragging_ = true; }
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override { dragging_ = false; }
    void Deserialize(FieldReader& reader) override;

    // Moves the content by `delta` canvas units and keeps it inside the viewport.
    void Scroll(Vec2 delta);

protected:
    void OnDisable() override { dragging_ = false; }

private:
    RectTransform* view() const;
    void Clamp();
    bool dragging_ = false;
};

// Clips drawing and pointer hits of everything below it to its rectangle.
class RectMask : public Component {};

}  // namespace engine
