/*
 * Turns the screen size into a canvas scale and a canvas size, keeps the list of enabled canvases,
 * and folds the canvas groups above an object into one state. The scale is worked out from the
 * screen on each call, and the canvas size divides by it, so neither is stored. Enabling a canvas
 * puts it at the end of the list and clears its remembered layout size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

QF_REGISTER_COMPONENT(Canvas);
QF_REGISTER_COMPONENT(CanvasGroup);

static Vec2 ScreenSize() {
    if (World::HasCurrent())
        if (RenderSystem* rs = World::Current().GetSystem<RenderSystem>())
            return {static_cast<float>(rs->screenWidth()), static_cast<float>(rs->screenHeight())};
    return {540, 960};
}

float Canvas::scaleFactor() const {
    const Vec2 s = ScreenSize();
    // Logs make halving and doubling weigh the same: ratios 2 and 0.5 at a match of 0.5 blend to a
    // scale of 1. A reference side below 1 counts as 1, which avoids a division by zero.
    const float lw = std::log2(s.x / std::max(1.0f, referenceResolution.x));
    const float lh = std::log2(s.y / std::max(1.0f, referenceResolution.y));
    if (expand) return std::pow(2.0f, std::min(lw, lh));
    return std::pow(2.0f, Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::canvasSize() const {
    const Vec2 s = ScreenSize();
    const float f = scaleFactor();
    return {s.x / f, s.y / f};
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

std::vector<Canvas*>& Canvas::EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}

// A canvas is always disabled before it is freed, so the list never holds a dead one.
void Canvas::OnEnable() {
    EnabledList().push_back(this);
    laidOutAt_ = {-1, -1};
}
void Canvas::OnDisable() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::Deserialize(FieldReader& r) {
    r("sortingOrder", sortingOrder);
    r("referenceResolution", referenceResolution);
    r("expand", expand);
    r("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasGroup::Deserialize(FieldReader& r) {
    r("alpha", alpha);
    r("interactable", interactable);
    r("blocksRaycasts", blocksRaycasts);
    r("ignoreParentGroups", ignoreParentGroups);
}

// Starts at the object itself and walks up. Alphas multiply, so 0.5 inside 0.5 gives 0.25, and one
// false switches input off for good. A group that ignores its parents still counts itself.
GroupState GroupStateOf(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace engine
