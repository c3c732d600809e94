#pragma once
// Small pieces every puzzle screen needs: finding a named object below a screen, putting a window
// template into its container, and the picture of a catalog item.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "framework/ui/UIBase.h"

namespace PuzzleUITools {

// The first object named `name` at or below `root`, depth-first, inactive ones included.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name);

// A new instance of the template at `path` under `container`, filling it (anchors stretched,
// offsets, position and rotation 0, scale 1); nullptr (logged) when the template is missing.
engine::GameObject* LoadInto(std::string_view path, engine::Transform* container);

// The same without stretching: placed at the container's origin (slots, stars, effects).
engine::GameObject* LoadAt(std::string_view path, engine::Transform* container);

// The picture of a catalog item; nullptr for an unknown item or a missing picture.
std::shared_ptr<engine::Texture> ItemSprite(int gameItemID);
std::shared_ptr<engine::Texture> Sprite(std::string_view path);

// Puts a picture into the screen's image `name` at the image's own size (the pictures are drawn
// at twice their shown size, so their native size would be wrong); nothing without a picture.
void SetPicture(net::quillfen::UIBase& ui, std::string_view name, std::shared_ptr<engine::Texture> sprite);

// Shows a rewarded advertisement; `rewarded` runs once it was watched, and only while `owner`
// (the window that asked) still exists.
void ShowRewardAd(engine::Component& owner, std::function<void()> rewarded);

}  // namespace PuzzleUITools
