#pragma once
// The free diamond chest: the shop tab, then the classic chest button (made free by the
// controller). Collecting the chest claims the free turn and ends the guide.
#include <functional>

#include "tutorial/GuideBase.h"

namespace engine { class Button; }

class GetDiamondBoxGuideStep : public GuideStepBasse {
public:
    static constexpr int kTreasureID = 300;

    engine::Ref<engine::Button> handButton;
    int currentIndex = 0;
    std::function<void()> finishGuide;

    void Init() override;
    void ShowGuideStep() override;
    void MoveToNextStep();
};

class GetDiamondBoxGuide : public GuideBase {
public:
    void Init() override;
};
