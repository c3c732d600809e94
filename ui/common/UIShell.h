#pragma once
// The one screen shell both modes share. Layers, bottom to top: each mode's menu (its own canvas:
// pages, the mode switch, the top bar), then this shell's window stack, then guides (a canvas of
// their own, higher), then this shell's tips (lifted onto a canvas of their own above the guides,
// so a refusal is never read through a hand or mask), then the ad panel.
//
// A window is any object with a ShellWindow on its root. Showing it pushes it: the shell lifts it
// into the stack, puts the dim (black at 55 %, which also swallows every touch) right under it and
// plays the opening scale-in. Only the top window takes input; hiding or destroying it pops it.
// Who opens a window keeps owning it: the shell only decides where and in which order it shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UIShell : public engine::Component {
public:
    static constexpr const char* kTemplate = "prefab/UI/UIShell";
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kOpenFromScale = 0.8f;
    static constexpr float kCloseSeconds = 0.15f;

    static engine::Ref<UIShell> Instance;
    // The shell of the running game, made from its template the first time one is needed.
    static UIShell* Get();

    engine::Ref<engine::GameObject> windowLayer, tipsLayer, guideLayer, dim;

    engine::Transform* Windows();
    engine::Transform* Tips();
    // Guide masks and hands point into windows too: their container moves here, on top.
    engine::Transform* Guides();
    void AdoptGuideContainer(engine::GameObject& container);

    // Shown windows, bottom first (after the last reconcile).
    const std::vector<engine::Ref<engine::GameObject>>& OpenWindows() const { return open_; }
    bool HasOpenWindow() const { return !open_.empty(); }
    engine::GameObject* TopWindow() const;
    // Whether any shell exists with a window shown (false without a shell).
    static bool AnyWindowOpen();

    // How every window leaves: it stops taking input at once (what lies below takes it again)
    // and fades out, then is hidden (or destroyed). A window not on screen goes at once.
    static void Close(engine::GameObject& window, bool destroy = false);
    static void Close(engine::GameObject* window, bool destroy = false) {
        if (window) Close(*window, destroy);
    }
    // Shows a window (again): a close still fading is taken back and the window comes in anew,
    // on top, so a quick reopen is never lost to the fade.
    static void Open(engine::GameObject& window);
    static void Open(engine::GameObject* window) {
        if (window) Open(*window);
    }
    // Open, or the same through Close.
    static void SetShown(engine::GameObject* window, bool shown) { shown ? Open(window) : Close(window); }
    // Shown and not on its way out.
    static bool IsShown(const engine::GameObject& window);

    // Puts every marked window where it belongs now; runs late every frame, and may be called
    // after opening a window to place it at once.
    void Reconcile();

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::GameObject>> open_;
};
