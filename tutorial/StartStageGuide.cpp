/*
 * Puts a hand on the GO button: Init prepares the single step, and Point finds the button before
 * showing it.
 */
#include "tutorial/StartStageGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(StartStageGuide);

void StartStageGuide::Init() {
    GuideBase::Init();
    AddStep<StartStageGuideStep>().guideID = 1;
    GuideID = GuideIDs::StartStage;
}

void StartStageGuide::Point() {
    engine::GameObject* go = GuideStepBasse::FindTarget(kTarget);
    if (!go) {
        Skip("开始按钮不在屏幕上");
        return;
    }
    GuideStepBasse* step = ShowGuide(1);
    if (!step) return;
    step->FollowControl(*go);
    // Init sets StartStage, so the bubble appears only if GuideID is changed to FirstStart before
    // Point is called.
    if (GuideID == GuideIDs::FirstStart)
        if (GuideDialog* d = GuideDialog::ShowGuideDialog("船长，岛屿就在前方！点击“开始”出发吧。")) {
            d->SetHeight(150);
            step->SetDialog(d);
        }
}
