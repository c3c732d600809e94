#pragma once
// The root of a UI tree drawn over the cameras' picture. Laid out against a reference canvas
// (1080 x 1920, the game's portrait phone) and scaled to the screen so that the whole reference
// fits (`expand`): a taller phone gets a taller canvas still 1080 wide, a wider screen a wider one
// still 1920 high, so a layout made 1080 wide is never cut at the sides. With `expand` off the
// scale follows width and height by `matchWidthOrHeight`. Canvases draw by sorting order (higher on top); equal orders draw in the order
// they were enabled (for one scene, its hierarchy order).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1080, 1920};
    bool expand = true;
    float matchWidthOrHeight = 0.5f;  // 0 width, 1 height; only without `expand`

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units (the screen divided by the scale).
    Vec2 canvasSize() const;
    // True unless another canvas sits above it (nested canvases draw as part of their root).
    bool isRootCanvas() const;

    void Deserialize(FieldReader& reader) override;

    // Every enabled canvas on an active object, in every world, in the order they were enabled:
    // the UI looks canvases up here instead of walking the scene each frame.
    static const std::vector<Canvas*>& Enabled() { return EnabledList(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    static std::vector<Canvas*>& EnabledList();
    Vec2 laidOutAt_{-1, -1};  // the canvas size the UI last laid this canvas out at
};

// Opacity and input switch for a whole branch of the UI.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // false: pointers pass through to what lies below
    bool ignoreParentGroups = false;

    void Deserialize(FieldReader& reader) override;
};

// The combined effect of the canvas groups above an object.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

}  // namespace engine
