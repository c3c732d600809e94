/*
 * Remembers the background's vertical offset on awaking and tweens it between that and one own
 * height lower. Switch asks TargetOffset for the goal, so Awake must have run first.
 */
#include "ui/common/SwitchBG.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

QF_REGISTER_COMPONENT(SwitchBG);

void SwitchBG::Awake() {
    if (auto* rt = GetComponent<engine::RectTransform>()) rest_ = rt->anchoredPosition().y;
}

float SwitchBG::TargetOffset(bool isSpace) const {
    const auto* rt = const_cast<SwitchBG*>(this)->GetComponent<engine::RectTransform>();
    // With a rest of 0 and a height of 1920 the space position is -1920; the height is read anew
    // at each call.
    const float a = rt ? rt->rect().height : 0.0f;
    return isSpace ? rest_ - a : rest_;
}

void SwitchBG::Switch(bool isSpace) {
    space_ = isSpace;
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float to = TargetOffset(isSpace);
    if (std::fabs(rt->anchoredPosition().y - to) <= 1.0f) return;
    // Two slides would both write y, so the old one ends first; the new one starts from wherever
    // it left the background.
    slide_.Kill();
    engine::Ref<engine::RectTransform> ref(rt);
    slide_ = engine::Tweens::Value<float>(
                 engine::Ref<engine::Object>(&gameObject()), [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                 [ref](const float& y) {
                     if (auto* r = ref.get()) r->setAnchoredPosition({r->anchoredPosition().x, y});
                 },
                 to, kSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaled();
}
