#pragma once
// The base of controls a player operates (buttons, toggles, sliders, dropdowns, input fields):
// an interactable switch (also off under a non-interactable canvas group) and a colour tint of
// its target graphic for the normal, pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::RGBA8(200, 200, 200);
    Color disabledColor = Color::RGBA8(200, 200, 200, 128);

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The tint the target graphic shows now (multiplied with its own colour when drawn).
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Deserialize(FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
