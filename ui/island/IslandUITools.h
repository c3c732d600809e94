#pragma once
// Small pieces the island screens share: putting a template into a container, finding a named
// object below a screen, and a label or picture by object name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace net::quillfen {
class UIBase;
}

namespace IslandUITools {

// A new instance of the template under `container`, stretched over it (or placed at its origin);
// nullptr (logged) when the template is missing.
engine::GameObject* LoadInto(std::string_view path, engine::Transform* container, bool stretch = true);
// Breadth-first, the object itself first, inactive ones included.
engine::GameObject* FindDescendent(engine::GameObject& root, std::string_view name);
void SetText(engine::GameObject& root, std::string_view name, const std::string& text);
void SetSprite(engine::GameObject& root, std::string_view name, std::shared_ptr<engine::Texture> sprite);
// The screen's picture of that name shows `sprite` at the size its template lays it out at (the
// drawn pictures are made larger than they show; their own size would overflow the slots).
void SetPicture(net::quillfen::UIBase& screen, std::string_view name, std::shared_ptr<engine::Texture> sprite);
// Shows or hides the screen's control of that name, whatever its kind (logged when absent).
void SetShown(net::quillfen::UIBase& screen, std::string_view name, bool shown);

}  // namespace IslandUITools
