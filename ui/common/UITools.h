#pragma once
// Small pieces every screen of both modes shares: putting a template into a container, finding a
// named object below a screen, a label or picture by object name, a catalog item's picture and a
// rewarded advertisement.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace net::quillfen {
class UIBase;
}

namespace UITools {

// A new instance of the template under `container` (position, rotation 0, scale 1), stretched over
// it or placed at its origin; nullptr (logged) when the template is missing.
engine::GameObject* LoadInto(std::string_view path, engine::Transform* container, bool stretch = true);
// The same without stretching (slots, stars, effects).
inline engine::GameObject* LoadAt(std::string_view path, engine::Transform* container) {
    return LoadInto(path, container, false);
}
// The nearest object named `name` at or below `root` (breadth-first), inactive ones included.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name);
void SetText(engine::GameObject& root, std::string_view name, const std::string& text);
void SetSprite(engine::GameObject& root, std::string_view name, std::shared_ptr<engine::Texture> sprite);
// The screen's picture of that name shows `sprite` at the size its template lays it out at (the
// drawn pictures are made larger than they show); no picture keeps the template's own.
void SetPicture(net::quillfen::UIBase& screen, std::string_view name, std::shared_ptr<engine::Texture> sprite);
// Shows or hides the screen's control of that name, whatever its kind (logged when absent).
void SetShown(net::quillfen::UIBase& screen, std::string_view name, bool shown);

// The picture of a catalog item; nullptr for an unknown item or a missing picture.
std::shared_ptr<engine::Texture> ItemSprite(int gameItemID);
std::shared_ptr<engine::Texture> Sprite(std::string_view path);

// Shows a rewarded advertisement; `rewarded` runs once it was watched, and only while `owner`
// (the window that asked) still exists.
void ShowRewardAd(engine::Component& owner, std::function<void()> rewarded);

}  // namespace UITools
