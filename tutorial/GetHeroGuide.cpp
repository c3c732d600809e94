/*
 * Leads the player from the shop tab to the free chest, on to the hero's card and then to the
 * start button, with one hand that is aimed anew at each stop. Touches of the hand drive
 * MoveToNextStep, and currentIndex picks what each touch does; in between, the page change, the
 * chest and a short timer call back to place the hand again. The guide is recorded as passed when
 * the chest is collected, before the last two touches.
 */
#include "tutorial/GetHeroGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/timer/TimerTools.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideIDs.h"
#include "tutorial/GuideMenuTools.h"
#include "ui/island/HeroInfoWindow.h"
#include "ui/island/StageWindow.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(GetHeroGuide);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void GetHeroGuide::Init() {
    GuideBase::Init();
    CreateMask();
    // The 1 is the step's number inside this guide, which ShowGuide(1) looks up; GuideID below is
    // the guide's own number, which Finish writes to the profile.
    AddStep<GetHeroGuideStep>().guideID = 1;
    GuideID = GuideIDs::GetHero;
}

void GetHeroGuideStep::Init() {
    GuideStepBasse::Init();
    MakeHandClickable([this] { MoveToNextStep(); });
    if (showGameObject) handButton = engine::Ref<engine::Button>(showGameObject->GetComponentInChildren<engine::Button>(true));
}

// Aims the hand at a named object and shows it. A missing object skips the whole guide, so after
// this call the guide may already be cleared.
void GetHeroGuideStep::Point(const char* target) {
    engine::GameObject* go = FindTarget(target);
    if (!go) {
        if (owner()) owner()->Skip(std::string(target) + " 不在屏幕上");
        return;
    }
    FollowControl(*go);
    GuideStepBasse::ShowGuideStep();
}

void GetHeroGuideStep::ShowGuideStep() {
    GuideMenuTools::UnlockPages();
    Point("img_ChangeToPage1Icon");
    if (GuideDialog* d = GuideDialog::ShowGuideDialog("加特林队长非常期待加入您的军团，现在让我们去招募他。")) {
        d->SetHeight(200);
        SetDialog(d);
    }
    AudioMgr::Instance().PlaySE(SE::guide_3);
}

void GetHeroGuideStep::MoveToNextStep() {
    const int index = currentIndex++;
    switch (index) {
        case 0:
            HideGuideStep();
            if (dialog) dialog->HideDialog();
            dialog = {};
            GuideMenuTools::ChangeToPage(0, engine::Action::Bind(this, "shop", [this] {
                // Looked up in the callback, after the page change. The base ShowGuideStep is used
                // because this class's own would return to the tab and open the dialog again.
                if (engine::GameObject* chest = GuideMenuTools::FreeChestButton()) {
                    FollowControl(*chest);
                    GuideStepBasse::ShowGuideStep();
                } else if (owner()) {
                    owner()->Skip("免费宝箱按钮不在屏幕上");
                }
            }));
            break;
        case 1: {
            HideGuideStep();
            WindowBase* w = WindowBase::Instance.get();
            // OnChestCollected is what moves the guide on from here, so when the chest does not
            // open the guide is finished rather than left waiting.
            if (!w || !w->OpenTreasureBox(kTreasureID, engine::Action::Bind(this, "chest", [this] { OnChestCollected(); }))) {
                engine::Log::Error("引导宝箱无法打开: " + std::to_string(kTreasureID));
                if (owner()) owner()->Finish();
            }
            break;
        }
        case 2:
            // This touch landed on the card's close button, where the timer in OnChestCollected
            // put the hand; the next one lands on btn_GO.
            if (HeroInfoWindow* h = HeroInfoWindow::Instance.get()) h->HidePanel();
            Point("btn_GO");
            break;
        case 3: {
            // Everything is read before "StartStage": its listeners clear this guide at once.
            GuideBase* guide = owner();
            PlayerDataCtl::Instance().PassGuide(GuideIDs::GetHero);
            HideGuideStep();
            if (StageWindow* s = StageWindow::Instance.get()) s->StartStage();
            // Does nothing if the listeners have already cleared the guide, and clears it when
            // there was no StageWindow to start the stage. The pointer still holds, as the guide's
            // object is destroyed only at the end of the frame.
            if (guide) guide->ClearGuide();
            break;
        }
        default:
            break;
    }
}

void GetHeroGuideStep::OnChestCollected() {
    auto& bus = EventCenter::Instance();
    bus.EventTrigger(EventKey::ReflashShopWindow);
    AudioMgr::Instance().PlaySE(SE::Herolevelup);
    PlayerHeroDataCtl::Instance().AcquireHero(kHeroID);
    // Raised after AcquireHero has returned, so listeners that look for the hero run after it.
    bus.EventTrigger(EventKey::AcquireHero, kHeroID);
    // Done from here on: leaving the game now does not replay the recruitment.
    PlayerDataCtl::Instance().PassGuide(GuideIDs::GetHero);
    if (HeroInfoWindow* h = HeroInfoWindow::Instance.get()) h->Open(kHeroID);
    // No callback is passed: the timer below, not the page change, brings the hand back.
    GuideMenuTools::ChangeToPage(2, {});
    // If the close button is not found after the half second, Point skips the guide, which by now
    // is already recorded as passed.
    net::quillfen::TimerTools::Instance().AddTimeTask(engine::Action::Bind(this, "heroCard", [this] { Point("btn_HeroInfocClose"); }),
                                                      0.5f, net::quillfen::TimeUnit::Second);
}
