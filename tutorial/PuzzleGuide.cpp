#include "tutorial/PuzzleGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "config/guide/GuideStepTools.h"
#include "island/IslandStageView.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(PuzzleGuide);

void PuzzleGuide::Init() {
    GuideBase::Init();
    auto& step = AddStep<PuzzleGuideStep>();
    step.guideID = 1;
    GuideID = GuideIDs::Puzzle;
    if (const GuideStepItem* row = GuideStepTools::Instance().Find(GuideID)) step.SayRow(*row);
}

void PuzzleGuide::BlockPlaced() {
    auto* step = GetGuideByID<PuzzleGuideStep>(1);
    if (!step || !step->dialog) return;
    step->dialog->HideDialog();
    step->dialog = {};
}

void PuzzleGuide::LateUpdate() {
    // While guards are being fought the player watches the fight: a hand sliding across it
    // would point into the battle. It comes back on the next block once the fight is won.
    if (auto* step = GetGuideByID<PuzzleGuideStep>(1)) {
        const IslandStageView g = IslandStageView::Current();
        step->StepAside(g && g.step() == GameStep::Fight);
    }
    GuideBase::LateUpdate();
}
