/*
 * Switches the button's pictures between grey and colour, passing the same list of exempt names
 * both ways, and notes the present state in grey_.
 */
#include "ui/common/ButtonModeChange.h"

#include "engine/core/ComponentRegistry.h"

QF_REGISTER_COMPONENT(ButtonModeChange);

namespace {
const std::vector<std::string>& KeepColour() {
    static const std::vector<std::string> names{"Mask", "ranbow"};
    return names;
}
}  // namespace

void ButtonModeChange::DisanleButton() {
    grey_ = true;
    DisableUIImage(GetComponent<engine::Image>(), &KeepColour());
}

void ButtonModeChange::EnableButton() {
    grey_ = false;
    EnableUIImage(GetComponent<engine::Image>(), &KeepColour());
}

