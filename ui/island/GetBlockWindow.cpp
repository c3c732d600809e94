/*
 * Plays one flight as a chain of timed steps. MoveToTarget shows the window and grows the cells,
 * and a delay raises the start event, which OnStartMove answers by flying them to the target.
 * Landing reveals the target and starts a second delay, whose end event makes OnEndMove hide the
 * window. busy_ spans the whole chain and moving_ the part from take-off, so stray or repeated
 * events are ignored. The shape should be set before the flight begins.
 */
#include "ui/island/GetBlockWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "ui/common/UITools.h"
#include "ui/island/StageBlockShow.h"

QF_REGISTER_COMPONENT(GetBlockWindow);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void GetBlockWindow::Awake() {
    UIBase::Awake();
    // The window starts hidden and is switched on by MoveToTarget. Activating it there also gets
    // OnEnable to register the two listeners before the first delay can end.
    gameObject().SetActive(false);
}

void GetBlockWindow::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::GetBlockWindowBlockStartMove, this, &GetBlockWindow::OnStartMove);
    bus.AddListener(EventKey::GetBlockWindowBlockEndMove, this, &GetBlockWindow::OnEndMove);
}

engine::GameObject* GetBlockWindow::BlockMove() { return UITools::FindDescendant(gameObject(), "BlockMove"); }

void GetBlockWindow::SetBlockShape(const IntGrid& grid, float cellSize) {
    engine::GameObject* move = BlockMove();
    if (!move) return;
    // Cells of the previous flight are removed first, or two shapes would fly together.
    for (const auto& c : move->transform().children()) engine::Object::Destroy(*c);
    StageBlockShow::DrawCells(move->transform(), grid, cellSize, StageBlockShow::StageColor(), true);
}

void GetBlockWindow::MoveToTarget(engine::Vec2 targetPos, engine::GameObject* targetObj, std::function<void()> moveFinished,
                                  std::function<void()> playFinished) {
    targetPos_ = targetPos;
    targetObj_ = engine::Ref<engine::GameObject>(targetObj);
    moveFinished_ = std::move(moveFinished);
    playFinished_ = std::move(playFinished);
    busy_ = true;
    moving_ = false;
    gameObject().SetActive(true);
    // Hidden so that the new cells are not seen in their place while they are still in the air.
    if (targetObj) targetObj->SetActive(false);
    engine::GameObject* move = BlockMove();
    if (move) {
        // The last flight left the cells at its target and at scale 1, so both are reset: back to
        // the middle, and small enough to grow from 0.2 to startScale.
        if (auto* rt = move->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({});
        move->transform().setLocalScale({0.2f, 0.2f, 0.2f});
        engine::Tweens::Scale(move->transform(), startScale, 0.4f).SetEase(engine::Ease::OutBack).SetUnscaled();
    }
    // The window's own motion: up, a breath, then the flight.
    engine::Tweens::Delay(engine::Ref<engine::Object>(this), showTime).SetUnscaled().OnComplete([] {
        EventCenter::Instance().EventTrigger(EventKey::GetBlockWindowBlockStartMove);
    });
}

void GetBlockWindow::OnStartMove() {
    // Needs a flight in progress that has not taken off. A second start event would otherwise run
    // two flights and land twice.
    if (!busy_ || moving_) return;
    moving_ = true;
    engine::GameObject* move = BlockMove();
    auto* rt = move ? move->GetComponent<engine::RectTransform>() : nullptr;
    auto* self = gameObject().GetComponent<engine::RectTransform>();
    // Shared by the animated and the immediate landing, so both show the target, run moveFinished_
    // and lead on to the end event.
    auto land = [this] {
        if (targetObj_) targetObj_->SetActive(true);
        if (auto f = std::move(moveFinished_)) f();
        // The window goes only after the cells are in place.
        engine::Tweens::Delay(engine::Ref<engine::Object>(this), endDelay).SetUnscaled().OnComplete([] {
            EventCenter::Instance().EventTrigger(EventKey::GetBlockWindowBlockEndMove);
        });
    };
    // With nothing to animate, the landing happens at once. The callbacks still run, so a caller
    // waiting for them is not left hanging.
    if (!rt || !self) {
        land();
        return;
    }
    // From the middle of the window to the target, both in canvas units.
    const engine::Rect box = self->CanvasRect();
    // The cells' position counts from the window's middle, so that middle is subtracted. A window
    // spanning x 0 to 1080 has its middle at 540, and a target at 800 becomes 260.
    const engine::Vec2 to{targetPos_.x - (box.x + box.width / 2), targetPos_.y - (box.y + box.height / 2)};
    engine::Ref<engine::RectTransform> moving(rt);
    const engine::Vec2 from = rt->anchoredPosition();
    // Same length and easing as the flight below, so the cells reach their picture size just as
    // they arrive.
    engine::Tweens::Scale(move->transform(), 1.0f, blockMoveToTargetTime).SetEase(engine::Ease::InOutQuad).SetUnscaled();
    engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(this), 0.0f, 1.0f, blockMoveToTargetTime,
                                  [moving, from, to](const float& t) {
                                      if (moving) moving->setAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                                  })
        .SetEase(engine::Ease::InOutQuad)
        .SetUnscaled()
        .OnComplete(land);
}

void GetBlockWindow::OnEndMove() {
    if (!busy_) return;
    engine::Log::Info("隐藏了");
    busy_ = moving_ = false;
    if (auto f = std::move(playFinished_)) f();
    gameObject().SetActive(false);
}
