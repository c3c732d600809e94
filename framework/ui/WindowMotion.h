#pragma once
// How a window comes and goes, for code below the screens (a stage's composition window, the
// puzzle fight report) that must open and close windows without knowing the screen shell. The
// shell (ui/common/UIShell) puts its motion here: windows scale in and fade out. Without it a
// window simply shows and hides (or is destroyed) at once.
#include <functional>

#include "engine/core/GameObject.h"

namespace net::quillfen::WindowMotion {

struct Handler {
    std::function<void(engine::GameObject&)> open;
    std::function<void(engine::GameObject&, bool destroy)> close;
};
void Set(Handler handler);

void Open(engine::GameObject* window);
void Close(engine::GameObject* window, bool destroy = false);

}  // namespace net::quillfen::WindowMotion
