/*
 * Turns pointer events into consecutive screen segments for onDrag. The first starts at the press
 * position, so movement made before the drag began is covered too.
 */
#include "editor/MapBoardDrag.h"

#include "engine/core/ComponentRegistry.h"

QF_REGISTER_COMPONENT(MapBoardDrag);

void MapBoardDrag::OnBeginDrag(engine::PointerEventData& e) {
    last_ = e.pressPosition;
    OnDrag(e);
}

void MapBoardDrag::OnDrag(engine::PointerEventData& e) {
    if (onDrag) onDrag(last_, e.position);
    last_ = e.position;
}

void MapBoardDrag::OnEndDrag(engine::PointerEventData& e) {
    if (onEnd) onEnd();
}

void MapBoardDrag::OnPointerUp(engine::PointerEventData& e) {
    if (onEnd) onEnd();
}
