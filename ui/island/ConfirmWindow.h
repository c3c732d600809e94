#pragma once
// Asks before diamonds are spent: what it buys and what it costs. "确定" runs the purchase once;
// "取消" or the dimmed ground closes without it.
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/ui/UIBase.h"

class ConfirmWindow : public net::quillfen::UIBase {
public:
    void Init(int64_t diamondCost, const std::string& what, engine::Action onConfirm);
    bool answered() const { return answered_; }

protected:
    void Awake() override;

private:
    void Answer(bool yes);
    engine::Action onConfirm_;
    bool answered_ = false;
};
