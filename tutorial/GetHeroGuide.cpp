#include "tutorial/GetHeroGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "tutorial/GuideIDs.h"
#include "ui/island/HeroInfoWindow.h"

QF_REGISTER_COMPONENT(GetHeroGuide);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void GetHeroGuide::Init() {
    GuideBase::Init();
    CreateMask();
    auto& step = AddStep<GuideScriptStep>();
    step.guideID = 1;
    step.onChestCollected = [this](int) { OnChestCollected(); };
    GuideID = GuideIDs::GetHero;
}

void GetHeroGuide::OnChestCollected() {
    auto& bus = EventCenter::Instance();
    bus.EventTrigger(EventKey::ReflashShopWindow);
    AudioMgr::Instance().PlaySE(SE::Herolevelup);
    PlayerHeroDataCtl::Instance().AcquireHero(kHeroID);
    bus.EventTrigger(EventKey::AcquireHero, kHeroID);
    // Done from here on: leaving the game now does not replay the recruitment.
    PlayerDataCtl::Instance().PassGuide(GuideIDs::GetHero);
    // The new hero arrives with the recruit flourish over its figure.
    if (HeroInfoWindow* h = HeroInfoWindow::Instance.get()) {
        h->Open(kHeroID);
        h->ShowUnlockOrUpgradeEffect(false);
    }
}
