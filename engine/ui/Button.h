#pragma once
// A button. Its click runs two lists: the calls set in the template (a click sound, say) and the
// actions added in code. Screens replace their code action freely (RemoveAllListeners, then
// AddListener) without losing what the template set up.
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Actions added in code.
    UIEvent<> onClick;
    // Calls from the template data, run before the code actions.
    std::vector<UIActionCall> templateActions;

    // Runs the click as a player's click would (nothing when not interactable).
    void Click();

    void OnPointerClick(PointerEventData& e) override { Click(); }
    void Deserialize(FieldReader& reader) override;
};

}  // namespace engine
