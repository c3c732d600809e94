/*
 * Holds one shared reference to the top guide layer and picks the island layer afresh on each
 * call, so a change of window or container is seen at once.
 */
#include "tutorial/GuideLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/island/WindowBase.h"

namespace {
engine::Ref<engine::GameObject>& TopLayer() {
    static engine::Ref<engine::GameObject> top;
    return top;
}
}  // namespace

namespace GuideLayers {

void SetTop(engine::GameObject* top) { TopLayer() = engine::Ref<engine::GameObject>(top); }

void ClearTop(const engine::GameObject* top) {
    // A late clear from an older layer must not drop the newer one already stored.
    if (TopLayer().get() == top) TopLayer() = {};
}

engine::GameObject* Top() { return TopLayer().get(); }

engine::GameObject* Island() {
    if (WindowBase* w = WindowBase::Instance.get())
        if (w->GuideContainer) return w->GuideContainer.get();
    return Top();
}

}  // namespace GuideLayers
