/*
 * Sets up a mask and one scripted step with id 1, the id GuideCtl shows; whichever chest is
 * collected, its callback claims the free turn.
 */
#include "tutorial/GetDiamondBoxGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "player/PlayerShopDataCtl.h"
#include "tutorial/GuideIDs.h"

QF_REGISTER_COMPONENT(GetDiamondBoxGuide);

void GetDiamondBoxGuide::Init() {
    GuideBase::Init();
    CreateMask();
    auto& step = AddStep<GuideScriptStep>();
    step.guideID = 1;
    step.onChestCollected = [](int) {
        PlayerShopDataCtl::Instance().GetFreeDiamondBox();
        engine::Log::Info("完成关卡引导");
    };
    GuideID = GuideIDs::DiamondBox;
}
