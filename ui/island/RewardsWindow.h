#pragma once
// Shows one reward (picture and amount) with a collect button. The callback that grants it runs
// once, however fast the button is pressed again, and the window goes.
#include <cstdint>

#include "engine/core/Delegate.h"
#include "framework/ui/UIBase.h"

class RewardsWindow : public net::quillfen::UIBase {
public:
    void Init(int gameItemID, int64_t num, engine::Action getCallBack);
    bool collected() const { return collected_; }

protected:
    void Awake() override;

private:
    void Collect();
    engine::Action callBack_;
    bool collected_ = false;
};
