/*
 * Walks the player through claiming the free diamond chest, with one pointing hand aimed at two
 * targets in turn. The guide builds a mask and a single step, and each touch of the hand calls
 * MoveToNextStep, where a counter picks the action: first the shop page and the chest button, then
 * the chest itself. The claim is made in the chest's callback, which then runs finishGuide to
 * record the guide and clear it.
 */
#include "tutorial/GetDiamondBoxGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "player/PlayerShopDataCtl.h"
#include "tutorial/GuideIDs.h"
#include "tutorial/GuideMenuTools.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(GetDiamondBoxGuide);

void GetDiamondBoxGuide::Init() {
    GuideBase::Init();
    CreateMask();
    auto& step = AddStep<GetDiamondBoxGuideStep>();
    step.guideID = 1;
    // The callback is stored in a step the guide owns, so it carries a Ref that is tested before
    // Finish instead of a bare pointer.
    engine::Ref<GuideBase> self(this);
    step.finishGuide = [self] {
        engine::Log::Info("完成关卡引导");
        if (self) self->Finish();
    };
    GuideID = GuideIDs::DiamondBox;
}

void GetDiamondBoxGuideStep::Init() {
    GuideStepBasse::Init();
    MakeHandClickable([this] { MoveToNextStep(); });
    if (showGameObject) handButton = engine::Ref<engine::Button>(showGameObject->GetComponentInChildren<engine::Button>(true));
}

void GetDiamondBoxGuideStep::ShowGuideStep() {
    GuideMenuTools::UnlockPages();
    engine::GameObject* tab = FindTarget("img_ChangeToPage1Icon");
    // Skip clears the guide without recording it, so the profile check still lets it start another
    // time.
    if (!tab) {
        if (owner()) owner()->Skip("商店按钮不在屏幕上");
        return;
    }
    FollowControl(*tab);
    GuideStepBasse::ShowGuideStep();
}

void GetDiamondBoxGuideStep::MoveToNextStep() {
    // The old value is used: the first touch sees 0, the second 1, and a third sees 2 and does
    // nothing.
    const int index = currentIndex++;
    if (index == 0) {
        HideGuideStep();
        GuideMenuTools::ChangeToPage(0, engine::Action::Bind(this, "shop", [this] {
            engine::GameObject* chest = FindTarget("btn_GetClassicBox");
            if (!chest) {
                if (owner()) owner()->Skip("钻石宝箱按钮不在屏幕上");
                return;
            }
            FollowControl(*chest);
            // Must be the base version: this class's own ShowGuideStep would aim the hand back at
            // the shop tab.
            GuideStepBasse::ShowGuideStep();
        }));
    } else if (index == 1) {
        HideGuideStep();
        WindowBase* w = WindowBase::Instance.get();
        auto collected = engine::Action::Bind(this, "chest", [this] {
            PlayerShopDataCtl::Instance().GetFreeDiamondBox();
            if (finishGuide) finishGuide();
        });
        // The hand is already hidden, so a chest that does not open would leave the guide running
        // with nothing to touch; it is finished here instead.
        if (!w || !w->OpenTreasureBox(kTreasureID, std::move(collected))) {
            engine::Log::Error("引导宝箱无法打开: " + std::to_string(kTreasureID));
            if (finishGuide) finishGuide();
        }
    }
}
