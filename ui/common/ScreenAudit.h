#pragma once
// Checks the screen as a player sees it now: every control that takes input can be reached at its
// centre (nothing lies over it), and every label fits its box at a readable size, lies on the
// screen and is not hidden under a picture of its own screen. With a window open only that window
// is checked: what lies under the dim is meant to be out of reach.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace ScreenAudit {

// One line per problem, naming the object by its path; empty when the screen is sound.
std::vector<std::string> Check(engine::World& world);

}  // namespace ScreenAudit
