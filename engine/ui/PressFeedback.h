#pragma once
// Shows that a control was pressed: while the pointer is down on an interactable control its face
// sinks onto the lip below it and shrinks a little, and the template's press calls (a click
// sound, say) run once per press. The face is a child without hit area, so the control's touch
// rectangle never moves under the finger.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIActions.h"

namespace engine {

class PressFeedback : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // What moves; empty: the object itself.
    Ref<RectTransform> face;
    float sinkDepth = 6;   // canvas units
    float pressedScale = 0.95f;
    std::vector<UIActionCall> onPress;

    bool isDown() const { return down_; }
    // Sinks the face / lifts it back; what a press and a release do. A control may disable this
    // component and call them itself when its own press differs from a plain touch.
    void Press();
    void Release();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    RectTransform* Face();
    bool down_ = false;
    Vec2 restPosition_;
    Vec3 restScale_;
};

}  // namespace engine
