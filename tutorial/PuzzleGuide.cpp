/*
 * Sets up the one-step drag guide with its bubble already attached, and leaves the choice of the
 * hand's target to its caller.
 */
#include "tutorial/PuzzleGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(PuzzleGuide);

void PuzzleGuide::Init() {
    GuideBase::Init();
    auto& step = AddStep<PuzzleGuideStep>();
    step.guideID = 1;
    GuideID = GuideIDs::Puzzle;
    if (GuideDialog* d = GuideDialog::ShowGuideDialog("按住海上的岛屿，把它拖到发光的目标位置上。")) {
        d->SetHeight(620);
        step.SetDialog(d);
    }
}
