#pragma once
// What a loading screen shows besides its picture: a bar that fills while it is up and a tip of
// play, a new one each time it shows. The bar eases toward full and is topped up by a progress
// source when one is set (the island stage's tile count), so it never stands still nor runs
// ahead of the loads it stands for.
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

class LoadingView : public net::quillfen::UIBase {
public:
    std::string slider = "sli_LoadingProgress";
    std::string tip = "txt_LoadingTip";
    std::vector<std::string> tips;
    // A share of 0..1 of what has loaded, set by the screen that owns this one; none: the bar
    // only eases.
    std::function<float()> progress;

    float shown() const { return shown_; }
    void Deserialize(engine::FieldReader& r) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float shown_ = 0;
};
