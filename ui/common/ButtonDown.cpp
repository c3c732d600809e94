/*
 * Moves the listed parts on a press and moves them back in Release, which pointer up, enabling,
 * disabling and hiding all share. The down_ flag pairs the two moves, so a part at y 20 with depth
 * 8 goes to 28 and returns to 20.
 */
#include "ui/common/ButtonDown.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

QF_REGISTER_COMPONENT(ButtonDown);

void ButtonDown::Deserialize(engine::FieldReader& r) {
    r("temp", temp);
    r("downDepth", downDepth);
    r("isEnable", isEnable);
}

void ButtonDown::EnableButton() {
    isEnable = true;
    Release();
}

void ButtonDown::DisableButton() {
    isEnable = false;
    Release();
}

void ButtonDown::OnPointerDown(engine::PointerEventData&) {
    // A second press before the release would add another shift that Release takes back only once.
    if (!isEnable || down_) return;
    down_ = true;
    for (const auto& t : temp)
        if (engine::RectTransform* rt = t.get()) rt->setAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y + downDepth});
}

void ButtonDown::OnPointerUp(engine::PointerEventData&) { Release(); }

void ButtonDown::Release() {
    if (!down_) return;
    down_ = false;
    // Parts destroyed while pressed are simply skipped.
    for (const auto& t : temp)
        if (engine::RectTransform* rt = t.get()) rt->setAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - downDepth});
}
