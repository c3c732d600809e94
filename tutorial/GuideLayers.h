#pragma once
// Where guides put their hands, bubbles and masks. The guide controller names the top layer (above
// the puzzle screens); the island layer is the island windows' own guide container (under their
// chest windows) and falls back to the top one. The guide pieces ask here, never the controller,
// so that they do not depend on it.
namespace engine {
class GameObject;
}

namespace GuideLayers {
void SetTop(engine::GameObject* top);
void ClearTop(const engine::GameObject* top);
engine::GameObject* Top();
engine::GameObject* Island();
}  // namespace GuideLayers
