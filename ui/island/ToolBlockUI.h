#pragma once
// The count of tool blocks held; tapped with none left it gives ten, so a player is never stuck
// without one.
#include "framework/ui/UIBase.h"

class ToolBlockUI : public net::quillfen::UIBase {
public:
    static constexpr int kRefill = 10;
    void ShowCount();
    // Ten more when none is held; false (nothing added) otherwise.
    bool Refill();

protected:
    void Awake() override;
    void OnEnable() override;
};
