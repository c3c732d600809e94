/*
 * Sinks and shrinks a face rectangle on press, then puts it back on release. The rest pose is
 * captured at each press, and the down flag pairs every restore with one capture, so pointer up,
 * disabling and destruction can all ask for a release.
 */
#include "engine/ui/PressFeedback.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

QF_REGISTER_COMPONENT(PressFeedback);

RectTransform* PressFeedback::Face() {
    if (face) return face.get();
    return &RectOf(gameObject());
}

void PressFeedback::OnPointerDown(PointerEventData&) { Press(); }

void PressFeedback::Press() {
    // A second press would record the sunken pose as the rest pose, and the face would stay sunk.
    if (down_) return;
    // A disabled control neither sinks nor clicks.
    if (auto* s = GetComponent<Selectable>(); s && !s->IsInteractable()) return;
    RectTransform* f = Face();
    if (!f) return;
    down_ = true;
    restPosition_ = f->anchoredPosition();
    restScale_ = f->transform().localScale();
    f->setAnchoredPosition({f->anchoredPosition().x, f->anchoredPosition().y - sinkDepth});
    f->transform().setLocalScale(restScale_ * pressedScale);
    for (const UIActionCall& call : onPress) call.Invoke();
}

void PressFeedback::OnPointerUp(PointerEventData&) { Release(); }

void PressFeedback::Release() {
    if (!down_) return;
    down_ = false;
    // Not Face(), which would add a missing RectTransform, even during disable or destruction.
    if (RectTransform* f = face ? face.get() : GetComponent<RectTransform>()) {
        f->setAnchoredPosition(restPosition_);
        f->transform().setLocalScale(restScale_);
    }
}

void PressFeedback::Deserialize(FieldReader& r) {
    r("face", face);
    r("sinkDepth", sinkDepth);
    r("pressedScale", pressedScale);
    onPress = ReadActionCalls(r, "onPress");
}

}  // namespace engine
