#include "framework/ui/LoadingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"

QF_REGISTER_COMPONENT(LoadingView);

namespace {
// Tips take turns: a counter, not the game's random numbers, so runs replay alike.
size_t nextTip = 0;
}  // namespace

void LoadingView::Deserialize(engine::FieldReader& r) {
    r("slider", slider); r("tip", tip); r("tips", tips);
}

void LoadingView::OnEnable() {
    shown_ = 0;
    SetSliderValue(slider, 0);
    if (!tips.empty()) SetText(tip, "小提示：" + tips[nextTip++ % tips.size()]);
}

void LoadingView::Update() {
    const float dt = gameObject().world().time().unscaledDeltaTime;
    // Eases toward 90 % on its own; what has really loaded carries it the rest of the way.
    float target = 0.9f;
    if (progress)
        if (const float real = progress(); std::isfinite(real)) target = std::max(target, std::clamp(real, 0.0f, 1.0f));
    shown_ += (std::max(target, shown_) - shown_) * (1.0f - std::exp(-2.5f * std::min(dt, 0.1f)));
    SetSliderValue(slider, std::clamp(shown_, 0.0f, 1.0f));
}
