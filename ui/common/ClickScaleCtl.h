#pragma once
// A control that shrinks a little while pressed: the scale it had at creation times `scale`
// while the pointer is down on it (only when its control takes input), back on release or when
// it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIActions.h"

class ClickScaleCtl : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float scale = 0.9f;

    // The scale to come back to, on every axis (a screen that resizes the control says so here).
    void SetOldScale(float s);
    engine::Vec3 oldScale() const { return oldScale_; }
    bool isDown() const { return down_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDisable() override { Restore(); }

private:
    void Restore();
    engine::Vec3 oldScale_{1, 1, 1};
    bool down_ = false;
};
