#include "tutorial/UpdateHeroGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "config/guide/GuideStepTools.h"
#include "player/PlayerDataCtl.h"
#include "tutorial/GuideIDs.h"
#include "ui/island/StageUIReporter.h"

QF_REGISTER_COMPONENT(UpdateHeroGuide);

void UpdateHeroGuide::Init() {
    GuideBase::Init();
    CreateMask();
    AddStep<UpdateHeroGuideStep>().guideID = 1;
    GuideID = GuideIDs::UpdateHero;
}

void UpdateHeroGuideStep::Init() {
    GuideStepBasse::Init();
    // The hand lies over the item and takes its touch, so MoveToNextStep has to do the leading on.
    MakeHandClickable([this] { MoveToNextStep(); });
    if (showGameObject) handButton = engine::Ref<engine::Button>(showGameObject->GetComponentInChildren<engine::Button>(true));
}

void UpdateHeroGuideStep::ShowGuideStep() {
    const GuideStepItem* row = GuideStepTools::Instance().Find(GuideIDs::UpdateHero);
    engine::GameObject* item = row ? FindRowTarget(*row) : nullptr;
    if (!item) {
        if (owner()) owner()->Skip("失败报告不在屏幕上");
        return;
    }
    FollowControl(*item);
    GuideStepBasse::ShowGuideStep();
}

void UpdateHeroGuideStep::MoveToNextStep() {
    // A copy, because the callback may clear the guide and with it this step, and must not be
    // destroyed while it runs.
    const auto done = finished;
    HideGuideStep();
    PlayerDataCtl::Instance().ChangeFirstHaveHeroLose();
    // Marked before the report leaves: leaving clears a guide still on it without marking it.
    if (done) done();
    // The report's own path: back to the map, then the hero page.
    if (StageUIReporter* r = StageUIReporter::Instance.get()) r->ChangeToHeroPanel();
}
