/*
 * Awake records the template's position and size, and Apply derives the current layout from them
 * whenever the screen's top inset changes. Update polls for that change each frame, and applied_
 * remembers the last inset so that an unchanged one costs no layout write.
 */
#include "ui/common/LiuHaiPingAdapt.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/ScreenTools.h"

QF_REGISTER_COMPONENT(LiuHaiPingAdapt);

void LiuHaiPingAdapt::Deserialize(engine::FieldReader& r) { r("keepHeight", keepHeight); }

void LiuHaiPingAdapt::Adapt(engine::Vec2 basePos, engine::Vec2 baseSize, float inset, bool keepHeight,
                            engine::Vec2& pos, engine::Vec2& size) {
    pos = basePos;
    size = baseSize;
    // Written as a negation so that a NaN inset also keeps the template layout.
    if (!(inset > 0)) return;
    if (keepHeight) {
        pos.y -= inset;
    } else {
        // For a pivot at mid-height, half the inset holds the bottom edge: height 100 at y 0 with
        // inset 40 becomes height 60 at y -20, bottom still -50.
        pos.y -= inset / 2;
        size.y -= inset;
    }
}

void LiuHaiPingAdapt::Awake() {
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) {
        basePos_ = rt->anchoredPosition();
        baseSize_ = rt->sizeDelta();
    }
}

void LiuHaiPingAdapt::OnEnable() {
    // Forgets the last inset, so even an inset of 0 is applied again after enabling.
    applied_ = -1;
    Apply();
}

void LiuHaiPingAdapt::Update() { Apply(); }

void LiuHaiPingAdapt::Apply() {
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt || !engine::World::HasCurrent()) return;
    const auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>();
    if (!rs) return;
    const engine::Canvas* canvas = rt->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 0.0f;
    const float inset = ScreenTools::TopInset(rs->screenWidth(), rs->screenHeight(), rs->safeAreaTop(), scale);
    if (std::fabs(inset - applied_) < 0.01f) return;
    applied_ = inset;
    engine::Vec2 pos, size;
    Adapt(basePos_, baseSize_, inset, keepHeight, pos, size);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
}
