#pragma once
// The free diamond chest: the shop tab, then the classic chest button (made free by the
// controller). Collecting the chest claims the free turn and ends the guide. The steps are rows of
// "Json/Guide/GuideSteps".
#include "tutorial/GuideBase.h"
#include "tutorial/GuideScriptStep.h"

class GetDiamondBoxGuide : public GuideBase {
public:
    void Init() override;
};
