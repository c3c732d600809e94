/*
 * Opens and closes windows through one handler shared by the whole program, which Set replaces as
 * a whole. A function left empty in it falls back to SetActive or Destroy, and a null window is
 * ignored.
 */
#include "framework/ui/WindowMotion.h"

#include "engine/core/Object.h"

namespace net::quillfen::WindowMotion {

namespace {
Handler& Current() {
    static Handler h;
    return h;
}
}  // namespace

void Set(Handler handler) { Current() = std::move(handler); }

void Open(engine::GameObject* window) {
    if (!window) return;
    if (const auto& f = Current().open) f(*window);
    else window->SetActive(true);
}

void Close(engine::GameObject* window, bool destroy) {
    if (!window) return;
    if (const auto& f = Current().close) f(*window, destroy);
    else if (destroy) engine::Object::Destroy(*window);
    else window->SetActive(false);
}

}  // namespace net::quillfen::WindowMotion
