#pragma once
// A press that moves parts of a control: while the pointer is down, every object of `temp` moves
// by `downDepth` canvas units on the vertical axis (up for a positive depth), and back on
// release. A disabled ButtonDown does nothing, and disabling it lets a pressed control go.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class ButtonDown : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::vector<engine::Ref<engine::RectTransform>> temp;
    float downDepth = 8;
    bool isEnable = true;

    void EnableButton();
    void DisableButton();
    bool isDown() const { return down_; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Deserialize(engine::FieldReader& reader) override;

protected:
    void OnDisable() override { Release(); }

private:
    void Release();
    bool down_ = false;
};
