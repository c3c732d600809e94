#pragma once
// The flight of a stage's new cells onto the chapter picture: the cells come up large in the
// middle of the screen, fly down onto their place and shrink to it; the place shows them once they
// land. The window's own motion raises "GetBlockWindowBlockStartMove" when the flight starts and
// "GetBlockWindowBlockEndMove" after the cells have landed.
#include <functional>

#include "config/core/GridTools.h"
#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"

class GetBlockWindow : public net::quillfen::UIBase {
public:
    float blockMoveToTargetTime = 1.5f;
    float showTime = 0.8f;    // the cells grow in and wait this long before they fly
    float endDelay = 0.3f;    // after landing, before the window goes
    float startScale = 1.6f;  // the flying cells' size over their size on the picture

    // The cells that fly: the stage's shape, each cell `cellSize` wide on the picture.
    void SetBlockShape(const IntGrid& grid, float cellSize);
    // Flies to `targetPos` (canvas units); `targetObj` is hidden until the cells land, then
    // shown and `moveFinished` runs; `playFinished` runs as the window goes.
    void MoveToTarget(engine::Vec2 targetPos, engine::GameObject* targetObj, std::function<void()> moveFinished,
                      std::function<void()> playFinished);
    bool busy() const { return busy_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnStartMove();
    void OnEndMove();
    engine::GameObject* BlockMove();
    engine::Vec2 targetPos_;
    engine::Ref<engine::GameObject> targetObj_;
    std::function<void()> moveFinished_, playFinished_;
    bool busy_ = false, moving_ = false;
};
