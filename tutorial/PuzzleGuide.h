#pragma once
// Stage 1's drag guide: a hand on the loose block to drag next. The controller moves it to the
// next block after every drop, hides it while a block is held and ends it when none is left.
#include "tutorial/GuideBase.h"

class PuzzleGuideStep : public GuideStepBasse {};

class PuzzleGuide : public GuideBase {
public:
    void Init() override;
    // A block is down: the player has done what the bubble asks, so the bubble goes; the hand
    // keeps showing the next block.
    void BlockPlaced();

protected:
    void LateUpdate() override;
};
