#pragma once
// The UI's part of the frame. Input phase: lays out what changed, then turns each pointer into
// events for the topmost ray-cast target under it (press, release, click, begin-drag, drag,
// end-drag), the way players expect: a drag that starts on a button inside a scroll view scrolls
// and does not click. Render phase: lays out what changed since and draws every canvas, by
// sorting order, over the frame the cameras drew.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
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
class Text;
class World;

class UISystem final : public System {
public:
    static UISystem& Install(World& world);
    static UISystem* Current();

    void Run(FramePhase phase, World& world) override;
    int Order() const override { return 10; }
    void Shutdown(World& world) override;

    // Root canvases, bottom first.
    std::vector<Canvas*> Canvases(World& world) const;
    // Applies the layout groups and content fitters under the elements marked since the last
    // call (and, once they settle, nothing): see docs/ui-layout.md.
    void UpdateLayout(World& world);
    // Something that decides this element's size changed: the layout that holds it re-runs.
    void MarkLayoutDirty(RectTransform& rect);
    // Only where it sits changed: a layout group that places it puts it back.
    void MarkPlacementDirty(RectTransform& rect);
    // Fitters sized by a text, whose settings are compared each frame.
    void WatchFitter(ContentSizeFitter& fitter, bool watch);
    void OnTreeChanged(GameObject& object) override;
    // What the layout did since the system began (tests count visits).
    struct LayoutStats {
        uint64_t roots = 0;  // subtrees laid out
        uint64_t nodes = 0;  // elements visited in them
        uint64_t runs = 0;   // fitters and groups applied
    };
    const LayoutStats& layoutStats() const { return layoutStats_; }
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
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Text* text = nullptr;
        bool canvas = false;
        uint64_t used = 0;
        // Whether this element's layout reads its children (so a child's change climbs past it).
        bool LaysOutChildren() const;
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
    // The tops of the subtrees to lay out at the next UpdateLayout, each once.
    void QueueLayout(GameObject& root);
    void LayOut(GameObject& go);
    std::vector<Ref<GameObject>> dirty_;
    const GameObject* fitting_ = nullptr;
    std::unordered_set<uint64_t> dirtyIds_;
    std::vector<ContentSizeFitter*> textFitters_;  // enabled ones; each leaves in its OnDisable
    LayoutStats layoutStats_;
};

}  // namespace engine
