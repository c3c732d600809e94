#pragma once
// The UI's part of the frame. Input phase: lays out, then turns each pointer into events for
// the topmost ray-cast target under it (press, release, click, begin-drag, drag, end-drag), the
// way players expect: a drag that starts on a button inside a scroll view scrolls and does not
// click. Render phase: lays out again and draws every canvas, by sorting order, over the frame
// the cameras drew.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class LayoutGroup;
class CanvasGroup;
class Component;
class Graphic;
class RectMask;
class RectTransform;
class Selectable;
class InputField;
class Surface;
class World;

class UISystem final : public System {
public:
    static UISystem& Install(World& world);
    static UISystem* Current();

    void Run(FramePhase phase, World& world) override;
    int Order() const override { return 10; }
    void Shutdown(World& world) override { pointers_.clear(); focus_.reset(); cache_.Clear(); }

    // Root canvases, bottom first.
    std::vector<Canvas*> Canvases(World& world) const;
    // Applies layout groups and content fitters of every canvas.
    void UpdateLayout(World& world);
    void Draw(World& world, Surface& target);

    // The topmost ray-cast target at a screen point, or nullptr.
    GameObject* Raycast(World& world, Vec2 screen) const;
    // Every target at the point, topmost first.
    std::vector<GameObject*> RaycastAll(World& world, Vec2 screen) const;
    // Whether a pointer (any when -1) is held over a UI target; world touch code asks this.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Screen pixels a pointer must move before a drag starts.
    float dragThreshold = 10;

    // The focused input field; the host opens the platform's text input through the hook.
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);
    InputField* focused() const;
    std::function<void(bool)> textInputHook;

    const PointerEventData* pointer(int id) const;

    // What each UI object carries, found once and reused while its component list is unchanged
    // (the tree walks would otherwise test every component's type on every walk).
    struct NodeInfo {
        std::vector<uint64_t> snapshot;  // component ids: a new component never reads as an old one
        RectTransform* rect = nullptr;
        std::vector<Graphic*> graphics;
        std::vector<CanvasGroup*> groups;
        std::vector<Selectable*> selectables;
        RectMask* mask = nullptr;
        uint64_t used = 0;
    };
    class NodeCache {
    public:
        const NodeInfo& Get(const GameObject& go);
        void Sweep();
        void Clear() { nodes_.clear(); }

    private:
        std::unordered_map<uint64_t, NodeInfo> nodes_;
        uint64_t generation_ = 0;
    };

private:
    void ProcessPointers(World& world);
    std::map<int, PointerEventData> pointers_;
    Ref<InputField> focus_;
    mutable NodeCache cache_;
    // The fitters and layout groups of the active elements under the root canvases, in the order
    // a walk of the tree meets them; gathered again only when the scene's shape or the set of
    // root canvases changes, so a frame lays out without walking the tree.
    struct LayoutNode {
        ContentSizeFitter* fitter;
        LayoutGroup* group;
    };
    std::vector<LayoutNode> layoutNodes_;
    std::vector<Canvas*> layoutCanvases_;
    const World* layoutWorld_ = nullptr;
    uint64_t layoutVersion_ = 0;
};

}  // namespace engine
