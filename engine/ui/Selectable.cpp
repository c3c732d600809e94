/*
 * Keeps the pressed flag of a control and derives its tint from that flag and the interactable
 * test. The draw walk in UISystem asks for the tint each time it draws the target graphic, so a
 * state change needs no further call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectOf(gameObject());
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

Color Selectable::CurrentTint() const {
    // Disabled wins over pressed.
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}
// Clears without asking IsInteractable, so a control switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::Deserialize(FieldReader& r) {
    r("interactable", interactable);
    r("targetGraphic", targetGraphic);
    r("normalColor", normalColor);
    r("pressedColor", pressedColor);
    r("disabledColor", disabledColor);
}

}  // namespace engine
