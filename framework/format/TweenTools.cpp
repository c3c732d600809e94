#include "framework/format/TweenTools.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace net::quillfen {

using engine::RectTransform;
using engine::Vec2;

namespace {
constexpr const char* kNoTarget = "未设置移动对象";
}  // namespace

Vec2 TweenTools::GetOffsetMin(const RectTransform& r) {
    return {r.anchoredPosition().x - r.sizeDelta().x * r.pivot().x, r.anchoredPosition().y - r.sizeDelta().y * r.pivot().y};
}

Vec2 TweenTools::GetOffsetMax(const RectTransform& r) {
    return {r.anchoredPosition().x + r.sizeDelta().x * (1 - r.pivot().x),
            r.anchoredPosition().y + r.sizeDelta().y * (1 - r.pivot().y)};
}

void TweenTools::SetOffsetMin(RectTransform& r, Vec2 value) {
    // Moving the lower-left corner changes the size and shifts the pivot point by the part of the
    // change that lies beyond the pivot, so the upper-right corner stays put.
    const Vec2 change = value - GetOffsetMin(r);
    r.setSizeDelta(r.sizeDelta() - change);
    r.setAnchoredPosition(r.anchoredPosition() + Vec2{change.x * (1 - r.pivot().x), change.y * (1 - r.pivot().y)});
}

void TweenTools::SetOffsetMax(RectTransform& r, Vec2 value) {
    const Vec2 change = value - GetOffsetMax(r);
    r.setSizeDelta(r.sizeDelta() + change);
    r.setAnchoredPosition(r.anchoredPosition() + Vec2{change.x * r.pivot().x, change.y * r.pivot().y});
}

engine::TweenHandle TweenTools::Slide(float time, RectTransform& rect, std::function<void(float)> step,
                                      Finished finished) {
    auto handle = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&rect), 0.0f, 1.0f, time,
                                                [step = std::move(step)](const float& v) { step(v); });
    // An empty callback is not registered.
    if (finished) handle.OnComplete(std::move(finished));
    return handle;
}

engine::TweenHandle TweenTools::MoveUIHorizontalByTopAndBottom(float startLeft, float endLeft, float startRight,
                                                               float endRight, float time, RectTransform* rect,
                                                               Finished finished) {
    // Without a rectangle the caller gets a default handle, and `finished` is not called.
    if (!rect) {
        engine::Log::Error(kNoTarget);
        return {};
    }
    // Read once at the start and written back on every step, so height or vertical position
    // changes made elsewhere during the slide are overwritten.
    const float minY = GetOffsetMin(*rect).y, maxY = GetOffsetMax(*rect).y;
    RectTransform* r = rect;  // the tween is bound to it: never called once it is gone
    return Slide(time, *rect, [=](float v) {
        SetOffsetMin(*r, {startLeft + (endLeft - startLeft) * v, minY});
        SetOffsetMax(*r, {startRight + (endRight - startRight) * v, maxY});
    }, std::move(finished));
}

engine::TweenHandle TweenTools::MoveUIVerticaByTopAndBottom(float startTop, float endTop, float startBottom,
                                                            float endBottom, float time, RectTransform* rect,
                                                            Finished finished) {
    if (!rect) {
        engine::Log::Error(kNoTarget);
        return {};
    }
    const float minX = GetOffsetMin(*rect).x, maxX = GetOffsetMax(*rect).x;
    RectTransform* r = rect;
    return Slide(time, *rect, [=](float v) {
        // The Top values drive the lower-left corner's y and the Bottom values the upper-right
        // corner's y.
        SetOffsetMin(*r, {minX, startTop + (endTop - startTop) * v});
        SetOffsetMax(*r, {maxX, startBottom + (endBottom - startBottom) * v});
    }, std::move(finished));
}

engine::TweenHandle TweenTools::MoveUIVerticalByAnchoredPosition3D(float startPosY, float endPosY, float time,
                                                                   RectTransform* rect, Finished finished) {
    if (!rect) {
        engine::Log::Error(kNoTarget);
        return {};
    }
    rect->setAnchoredPosition({rect->anchoredPosition().x, startPosY});
    RectTransform* r = rect;
    auto handle = engine::Tweens::Value<float>(engine::Ref<engine::Object>(rect), [r] { return r->anchoredPosition().y; },
                                               [r](const float& y) { r->setAnchoredPosition({r->anchoredPosition().x, y}); }, endPosY, time);
    if (finished) handle.OnComplete(std::move(finished));
    return handle;
}

}  // namespace net::quillfen
