/*
 * Runs the hero skill guide as a timed sequence around a frozen fight. ShowGuideStep places the
 * guide hero, stops the time scale and starts a real-time wait; BringInSkill then fills the first
 * skill slot and aims the hand at the row's target. The ReleaseHeroSkill event leads to
 * ClearGuide, which sets the time scale back to 1. The freeze lives in the world's clock, not in
 * the guide, so ending the guide has to pass through that override.
 */
#include "tutorial/HeroShowGuide.h"

#include "combat/EffecrFactory.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "config/guide/GuideStepTools.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "island/IslandStageView.h"
#include "player/PlayerHeroDataCtl.h"
#include "tutorial/GuideIDs.h"
#include "ui/common/UITools.h"
#include "ui/island/StageHeroSkill.h"
#include "ui/island/StageMainUI.h"

QF_REGISTER_COMPONENT(HeroShowGuide);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
void SetTimeScale(float s) {
    // Without a current world there is no clock to change, as may happen when a guide is cleared
    // during shutdown.
    if (engine::World::HasCurrent()) engine::World::Current().time().timeScale = s;
}
}  // namespace

void HeroShowGuide::Init() {
    GuideBase::Init();
    AddStep<HeroShowGuideStep>().guideID = 1;
    GuideID = GuideIDs::HeroShow;
}

void HeroShowGuide::OnEnable() { EventCenter::Instance().AddListener(EventKey::ReleaseHeroSkill, this, &HeroShowGuide::OnReleaseHeroSkill); }

// The hero's id is ignored: releasing any hero's skill ends the guide. It clears without
// finishing.
void HeroShowGuide::OnReleaseHeroSkill(int) { ClearGuide(); }

void HeroShowGuide::ClearGuide() {
    // A second clear must not touch the time scale, which something else may have set since.
    if (cleared()) return;
    // The fight never stays frozen behind a guide that is gone.
    SetTimeScale(1);
    GuideBase::ClearGuide();
}

void HeroShowGuideStep::ShowGuideStep() {
    IslandStageView::Current().CreateGuideHero();
    SetTimeScale(0);
    // Real time: the fight is frozen.
    net::quillfen::TimerTools::Instance().AddTimeTask(engine::Action::Bind(this, "heroShow", [this] { BringInSkill(); }),
                                                      kWaitSeconds, net::quillfen::TimeUnit::Second);
}

void HeroShowGuideStep::BringInSkill() {
    StageMainUI* hud = StageMainUI::Instance.get();
    // Only the first slot is used; a missing HUD or an empty list gives null and the guide is
    // skipped.
    StageHeroSkill* slot = hud && !hud->heroSkillBtnCtls.empty() ? hud->heroSkillBtnCtls.front().get() : nullptr;
    if (!slot || !hud->gameObject().activeInHierarchy()) {
        if (owner()) owner()->Skip("英雄技能按钮不在屏幕上");
        return;
    }
    UITools::SetShown(*hud, "con_Skill", true);
    // The slot shows the hero for this fight only; a hero the player really owns stays theirs.
    auto& roster = PlayerHeroDataCtl::Instance();
    // Ownership is read before the hero is lent, and the same flag guards both the lending and the
    // taking back. Asking again after AcquireHero would make a lent hero look owned. The flag
    // stays set afterwards as a record for lentHero().
    lentHero_ = !roster.IsHaveHero(kHeroID);
    if (lentHero_) roster.AcquireHero(kHeroID);
    slot->InitHeroSkill(kHeroID, true);
    if (lentHero_) roster.RemoveHero(kHeroID);
    // An empty slot hides its button: only now is there something to point at.
    const GuideStepItem* row = GuideStepTools::Instance().Find(GuideIDs::HeroShow);
    engine::GameObject* button = row ? FindRowTarget(*row) : nullptr;
    if (!button) {
        if (owner()) owner()->Skip("英雄技能按钮不在屏幕上");
        return;
    }
    if (guideContainer)
        if (auto* rt = button->GetComponent<engine::RectTransform>()) {
            // The unlock effect shares the hand's container, so the button's centre is converted
            // to the same units.
            const engine::Vec2 local = ScreenToContainer(rt->ScreenCenter());
            EffecrFactory::Instance().ShowCommonUnlockEffect(local, &guideContainer->transform());
        }
    FollowControl(*button);
    // The base call shows the hand only now; until this point the override has kept it hidden.
    GuideStepBasse::ShowGuideStep();
}
