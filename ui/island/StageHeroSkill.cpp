/*
 * Runs one hero-skill button through its states: locked, cooling down and ready. InitHeroSkill
 * chooses between locked and cooling down, Tick brings the button to ready, and ReleaseSkill
 * announces the hero's skill and starts the cool-down again. isSkillUsable says whether the button
 * works at all, isSkillCanRelease whether it is ready now.
 */
#include "ui/island/StageHeroSkill.h"

#include <algorithm>
#include <limits>

#include "config/hero/HeroSkillDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/common/UITools.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/IslandStageView.h"
#include "player/PlayerHeroDataCtl.h"
#include "ui/common/SpriteTools.h"

QF_REGISTER_COMPONENT(StageHeroSkill);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void StageHeroSkill::Awake() {
    UIBase::Awake();
    if (engine::Button* b = gameObject().GetComponent<engine::Button>())
        b->onClick.AddListener(engine::Action::Bind(this, "release", [this] { ReleaseSkill(); }));
    EnableUpdate(0);
}

void StageHeroSkill::OnEnable() { EventCenter::Instance().AddListener(EventKey::BossFightHeroDie, this, &StageHeroSkill::OnHeroDie); }

void StageHeroSkill::Lock() {
    isSkillUsable = isSkillCanRelease = false;
    UITools::SetShown(*this, "img_LockHeroSkill", true);
    UITools::SetShown(*this, "img_HeroSkillIcon", false);
    UITools::SetPicture(*this, "img_HeroSkillIcon", nullptr);
    ChangeImageFillAmount("img_HeroCD", 0);
}

void StageHeroSkill::InitHeroSkill(int id, bool isGuide) {
    heroID = id;
    const auto view = id > 0 ? PlayerHeroDataCtl::Instance().GetHeroDataItem(id) : std::nullopt;
    const HeroSkillData* skill = view ? HeroSkillDataTools::Instance().GetHeroSkillData(view->skill1) : nullptr;
    if (!view || !view->isHaveHero || !skill) {
        Lock();
        return;
    }
    totalCdTime = skill->CD;
    // currentCdTime counts up to totalCdTime, so starting at CD - 4 leaves 4 seconds: a CD of 10
    // starts at 6. A CD of 3 starts at -1 and still waits 4. The guide's huge value makes the
    // first Tick find the button ready.
    currentCdTime = isGuide ? std::numeric_limits<float>::max() : skill->CD - 4;
    UITools::SetPicture(*this, "img_HeroSkillIcon", SpriteTools::Instance().GetSpriteByGameItemID(view->icon));
    UITools::SetShown(*this, "img_HeroSkillIcon", true);
    EnableUIImage("img_HeroSkillIcon");
    UITools::SetShown(*this, "img_LockHeroSkill", false);
    ChangeImageFillAmount("img_HeroCD", 1);
    isSkillUsable = true;
    isSkillCanRelease = false;
}

void StageHeroSkill::ReleaseSkill() {
    if (!isSkillUsable || !isSkillCanRelease) return;
    // The state is reset before the event goes out, so a listener that calls back in finds the
    // button cooling down.
    isSkillCanRelease = false;
    currentCdTime = 0;
    EventCenter::Instance().EventTrigger(EventKey::ReleaseHeroSkill, heroID);
}

void StageHeroSkill::Tick(float dt) {
    if (!isSkillUsable || isSkillCanRelease) return;
    // Tested before dt is added, so the button becomes ready on the Tick after the one that fills
    // the time.
    if (currentCdTime >= totalCdTime) {
        ChangeImageFillAmount("img_HeroCD", 0);
        isSkillCanRelease = true;
        currentCdTime = 0;
        return;
    }
    // The overlay shows the share still to wait: 2.5 of 10 seconds gives 0.75. The clamp keeps it
    // full while currentCdTime is below zero.
    ChangeImageFillAmount("img_HeroCD", totalCdTime > 0 ? 1 - std::clamp(currentCdTime / totalCdTime, 0.0f, 1.0f) : 0.0f);
    currentCdTime += dt;
}

void StageHeroSkill::Update() {
    // Outside the boss fight step the cool-down stands still and keeps its value.
    if (IslandStageView::Current().step() == GameStep::BossFight) Tick(gameObject().world().time().deltaTime);
}

void StageHeroSkill::OnHeroDie(int id) {
    // The event carries the dead hero's id, so the other heroes' buttons ignore it. The matching
    // one stays unusable until InitHeroSkill runs again.
    if (id != heroID) return;
    isSkillUsable = isSkillCanRelease = false;
    ChangeImageFillAmount("img_HeroCD", 0);
    DisableUIImage("img_HeroSkillIcon");
}
