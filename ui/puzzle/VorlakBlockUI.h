#pragma once
// One of the three offered-block buttons of the puzzle stage. A short tap rotates the block; a
// press of half a second or a drag picks it up ("SelBlock"). It acts only while the board takes
// moves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine { class PressFeedback; }

class VorlakBlockUI : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler {
public:
    static constexpr float kHoldSeconds = 0.5f;

    int iconIndex = 1;  // 1..3
    int id = -1;        // the block shown
    int touchTimerID = -1;
    bool isClick = false;
    // The button's sink, driven by the hold rather than by every touch.
    engine::Ref<engine::PressFeedback> buttonDownCtl;

    bool IsUsed() const { return isUsed_; }
    void SetIsUsed(bool used);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    // The slot stands empty while its block is held: the block is on the finger, not here.
    void Update() override;
    void OnDisable() override {
        CancelHold();
        EndPress();
    }
    void OnDestroy() override { CancelHold(); }

private:
    bool CanAct() const;
    void CancelHold();
    void Select();
    void EndPress();

    bool isUsed_ = true;
    bool heldShown_ = false;
};
