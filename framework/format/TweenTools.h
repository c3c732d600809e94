#pragma once
// Slides panels by animating their edges or their anchored position, for the puzzle stage's
// board and battle views and other windows that move in and out.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/SingletonBase.h"

namespace engine {
class RectTransform;
}

namespace net::quillfen {

class TweenTools : public SingletonBase<TweenTools> {
public:
    using Finished = std::function<void()>;

    // Left and right edges (lower-left and upper-right offsets, x) from start to end over `time`;
    // the vertical offsets stay as they were when the slide began.
    engine::TweenHandle MoveUIHorizontalByTopAndBottom(float startLeft, float endLeft, float startRight,
                                                       float endRight, float time, engine::RectTransform* rect,
                                                       Finished finished = nullptr);
    // Vertical edges: "top" values drive the lower-left offset, "bottom" values the upper-right
    // one; the horizontal offsets stay as they were.
    engine::TweenHandle MoveUIVerticaByTopAndBottom(float startTop, float endTop, float startBottom,
                                                    float endBottom, float time, engine::RectTransform* rect,
                                                    Finished finished = nullptr);
    // Sets the anchored position's y to `startPosY` at once, then moves it to `endPosY`.
    engine::TweenHandle MoveUIVerticalByAnchoredPosition3D(float startPosY, float endPosY, float time,
                                                           engine::RectTransform* rect, Finished finished = nullptr);

    // Corner offsets from the anchors, derived from anchored position, size and pivot.
    static engine::Vec2 GetOffsetMin(const engine::RectTransform& rect);
    static engine::Vec2 GetOffsetMax(const engine::RectTransform& rect);
    static void SetOffsetMin(engine::RectTransform& rect, engine::Vec2 value);
    static void SetOffsetMax(engine::RectTransform& rect, engine::Vec2 value);

private:
    friend class SingletonBase<TweenTools>;
    TweenTools() = default;
    engine::TweenHandle Slide(float time, engine::RectTransform& rect, std::function<void(float)> step,
                              Finished finished);
};

}  // namespace net::quillfen
