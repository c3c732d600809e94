#include "tutorial/PuzzleGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "config/guide/GuideStepTools.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(PuzzleGuide);

void PuzzleGuide::Init() {
    GuideBase::Init();
    auto& step = AddStep<PuzzleGuideStep>();
    step.guideID = 1;
    GuideID = GuideIDs::Puzzle;
    if (const GuideStepItem* row = GuideStepTools::Instance().Find(GuideID)) step.SayRow(*row);
}
