/*
 * Scales the control down on a press and puts the stored scale back on release or hiding; down_
 * makes a release without a press do nothing.
 */
#include "ui/common/ClickScaleCtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

QF_REGISTER_COMPONENT(ClickScaleCtl);

void ClickScaleCtl::Deserialize(engine::FieldReader& r) { r("scale", scale); }

void ClickScaleCtl::Awake() { oldScale_ = transform().localScale(); }

void ClickScaleCtl::SetOldScale(float s) {
    oldScale_ = {s, s, s};
    // While pressed, the new scale only waits in oldScale_, and Restore applies it on release.
    if (!down_) transform().setLocalScale(oldScale_);
}

void ClickScaleCtl::OnPointerDown(engine::PointerEventData&) {
    if (down_) return;
    if (auto* s = GetComponent<engine::Selectable>(); s && !s->IsInteractable()) return;
    down_ = true;
    transform().setLocalScale(oldScale_ * scale);
}

void ClickScaleCtl::OnPointerUp(engine::PointerEventData&) { Restore(); }

void ClickScaleCtl::Restore() {
    if (!down_) return;
    down_ = false;
    transform().setLocalScale(oldScale_);
}
