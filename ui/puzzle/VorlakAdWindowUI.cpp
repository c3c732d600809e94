/*
 * Offers puzzle tools for a watched advertisement. ShowAdWindow stores the kind and the amount and
 * opens the window; the button starts the advertisement, and its reward calls Grant, which adds
 * the stored amount, announces it and closes the window.
 */
#include "ui/puzzle/VorlakAdWindowUI.h"

#include "config/settings/GameSettingTools.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/events/EventCenter.h"
#include "player/KnapsackCtl.h"
#include "ui/common/UIShell.h"
#include "ui/common/UITools.h"

QF_REGISTER_COMPONENT(VorlakAdWindowUI);

engine::Ref<VorlakAdWindowUI> VorlakAdWindowUI::Instance;

void VorlakAdWindowUI::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakAdWindowUI>(this);
    AddClickListener("btn_GetToolsByAds", [this] { UITools::ShowRewardAd(*this, [this] { Grant(); }); });
    AddClickListener("btn_CloseADWindow", [this] { UIShell::Close(gameObject()); });
    gameObject().SetActive(false);
}

void VorlakAdWindowUI::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void VorlakAdWindowUI::ShowAdWindow(AdWindowType type) {
    // Kept in members because Grant runs later, after the advertisement, and must give what was
    // shown.
    currentType = type;
    const auto& settings = GameSettingTools::Instance();
    const bool fresh = type == AdWindowType::FreshTool;
    getNum = fresh ? settings.GetReflashToolNumByAds() : settings.GetToolBlocksNumByAds();
    UITools::SetPicture(*this, "img_GetToolsByAdsIcon", UITools::Sprite(fresh ? kFreshIcon : kToolBlockIcon));
    SetText("txt_GetToolsByAdsNum", "×" + std::to_string(getNum));
    UIShell::Open(gameObject());
}

void VorlakAdWindowUI::Grant() {
    // Grant closes the window at its end, so a repeated reward stops here, as does one arriving
    // after the player closed the offer.
    if (!UIShell::IsShown(gameObject())) return;  // one grant per showing
    auto& bag = KnapsackCtl::Instance();
    if (currentType == AdWindowType::FreshTool) bag.ChangeReflashBlockNum(getNum);
    else bag.ChangeToolBlockNum(getNum);
    // Sent after the count has changed, so that listeners such as FreshWindowUI read the new
    // number.
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::ReflashStageToolsNum);
    UIShell::Close(gameObject());
}
