/*
 * Runs the buttons and the red dot of the puzzle main menu. The window buttons hand over to
 * VorlakUICtl and do nothing while it has no instance, whereas the start button goes through two
 * checks before it reaches the stage controller.
 */
#include "ui/puzzle/VorlakMainUIMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/events/EventCenter.h"
#include "player/PlayerDataCtl.h"
#include "player/PlayerHeroDataCtl.h"
#include "puzzle/VorlakStageView.h"
#include "puzzle_battle/VorlakFightCtl.h"
#include "ui/puzzle/VorlakUICtl.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakMainUIMgr);

engine::Ref<VorlakMainUIMgr> VorlakMainUIMgr::Instance;

void VorlakMainUIMgr::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakMainUIMgr>(this);
    AddClickListener("btn_StartStage", [this] { StartNextStage(); });
    AddClickListener("btn_HeroWindowShow", [] {
        if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowHeroUI();
    });
    AddClickListener("btn_ShopWindowShow", [] {
        if (auto* ui = VorlakUICtl::Instance.get()) ui->ShowShopWindow();
    });
    AddClickListener("btn_IslandMode", [] {
        if (auto* ui = VorlakUICtl::Instance.get()) ui->EnterIslandMode();
    });
    EventCenter::Instance().AddListener(EventKey::PackageItemChange, this, &VorlakMainUIMgr::ReflashRedPoint);
    // The event reports later changes, so the dot is worked out once now for the items already in
    // the bag.
    ReflashRedPoint();
}

void VorlakMainUIMgr::OnDestroy() {
    // Another menu may have taken over Instance, and its reference must stay.
    if (Instance.get() == this) Instance = {};
}

void VorlakMainUIMgr::ReflashRedPoint() {
    if (PlayerHeroDataCtl::Instance().HaveCtlHero()) ShowUI<engine::Transform>("con_CatredPoint");
    else HideUI<engine::Transform>("con_CatredPoint");
}

void VorlakMainUIMgr::StartNextStage() {
    auto* ui = VorlakUICtl::Instance.get();
    // The campaign check comes first, so a player who has finished and also has no heroes lined up
    // gets the campaign tip.
    if (PlayerDataCtl::Instance().IsCampaignComplete()) {
        if (ui) ui->ShowTips("已通关全部关卡");
        return;
    }
    if (PlayerHeroDataCtl::Instance().GetBattleHeroDataItems().empty()) {
        if (ui) ui->ShowTips(VorlakFightCtl::NoHeroTip);
        return;
    }
    VorlakStageView::Current().StartNextStage();
}
