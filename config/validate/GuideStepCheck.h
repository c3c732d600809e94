#pragma once
// The guide table's own check (part of --check-content): every step names a known end, a chest
// that exists, and target controls that its screen's template holds.
#include <string>
#include <vector>

namespace GuideStepCheck {
// One readable line per problem; nothing when the table is sound.
std::vector<std::string> Run();
}  // namespace GuideStepCheck
