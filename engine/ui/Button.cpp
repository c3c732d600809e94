/*
 * Checks once whether the button is interactable, then runs the template's calls followed by the
 * code listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

QF_REGISTER_COMPONENT(Button);

void Button::Click() {
    if (!IsInteractable()) return;
    // The loop runs over a copy, so a call may change templateActions meanwhile.
    const auto calls = templateActions;
    for (const UIActionCall& c : calls) c.Invoke();
    onClick.Invoke();
}

void Button::Deserialize(FieldReader& r) {
    Selectable::Deserialize(r);
    templateActions = ReadActionCalls(r, "onClick");
}

}  // namespace engine
