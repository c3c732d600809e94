#pragma once
// What the island guides do to the main menu and the shop, in one place.
#include <functional>
#include <string>

namespace engine { class GameObject; }

namespace GuideMenuTools {

// Opens the shop and hero pages early: the guide is about to lead there.
void UnlockPages();
// Slides the main menu to page `index` and calls `done` when it is there (at once without menu).
void ChangeToPage(int index, std::function<void()> done);
// The shop's chest button that is on screen: the advertised one or its free twin.
engine::GameObject* FreeChestButton();

}  // namespace GuideMenuTools
