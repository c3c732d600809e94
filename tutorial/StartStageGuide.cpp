/*
 * Aims one hand at the GO button named by the config row of the current GuideID, which may be
 * changed between Init and Point.
 */
#include "tutorial/StartStageGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "config/guide/GuideStepTools.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(StartStageGuide);

void StartStageGuide::Init() {
    GuideBase::Init();
    AddStep<StartStageGuideStep>().guideID = 1;
    GuideID = GuideIDs::StartStage;
}

void StartStageGuide::Point() {
    const GuideStepItem* row = GuideStepTools::Instance().Find(GuideID);
    engine::GameObject* go = row ? GuideStepBasse::FindRowTarget(*row) : nullptr;
    if (!go) {
        Skip("开始按钮不在屏幕上");
        return;
    }
    GuideStepBasse* step = ShowGuide(1);
    if (!step) return;
    // Following places the hand on GO at once, before the bubble opens.
    step->FollowControl(*go);
    step->SayRow(*row);
}
