#pragma once
// The board's drag handler: a press on a cell starts a paint stroke, and dragging on from there
// paints every cell the pointer crosses until it is released.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

class MapBoardDrag : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerUpHandler {
public:
    // Screen positions from the last one to this one (pixels).
    std::function<void(engine::Vec2 from, engine::Vec2 to)> onDrag;
    std::function<void()> onEnd;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    engine::Vec2 last_;
};
