#pragma once
// After the first loss with heroes on the line-up: a hand on the lose report's "level up your
// heroes" item; touching it leads to the hero page and ends the guide.
#include <functional>

#include "tutorial/GuideBase.h"

namespace engine { class Button; }

class UpdateHeroGuideStep : public GuideStepBasse {
public:
    engine::Ref<engine::Button> handButton;
    std::function<void()> finished;

    void Init() override;
    void ShowGuideStep() override;
    void MoveToNextStep();
};

class UpdateHeroGuide : public GuideBase {
public:
    void Init() override;
};
