#pragma once
// The main menu's top bar: player level and its bar, gold and diamonds. Changed amounts count
// to their new value over half a second instead of jumping. The gear opens the settings.
#include <cstdint>

#include "framework/ui/UIBase.h"

class StageUIGridBase : public net::quillfen::UIBase {
public:
    static engine::Ref<StageUIGridBase> Instance;
    float countSeconds = 0.5f;

    void Reflash();
    int64_t shownGold() const { return static_cast<int64_t>(gold_.shown); }
    int64_t shownDiamond() const { return static_cast<int64_t>(diamond_.shown); }

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Counter {
        double shown = 0, from = 0, target = 0, t = 1;
    };
    void Retarget(Counter& c, int64_t value, bool jump);
    void Show();
    Counter gold_, diamond_;
    bool first_ = true;
};
