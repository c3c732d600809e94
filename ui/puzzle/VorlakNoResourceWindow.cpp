/*
 * Tells the player which resource is short and leads to a place to get it. Four of its buttons go
 * to the shop and one to the puzzle menu, both through GoTo.
 */
#include "ui/puzzle/VorlakNoResourceWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/common/UIShell.h"
#include "ui/puzzle/VorlakUICtl.h"

QF_REGISTER_COMPONENT(VorlakNoResourceWindow);

void VorlakNoResourceWindow::Awake() {
    UIBase::Awake();
    for (const char* b : {"btn_GetByFreeBox", "btn_GetByClassicBox", "btn_GetByActionBox", "btn_GetByShop"})
        AddClickListener(b, [this] { GoTo(true); });
    AddClickListener("btn_GetByStage", [this] { GoTo(false); });
    AddClickListener("btn_CloseNoResource", [this] { UIShell::Close(gameObject()); });
    // Starts hidden; ShowNoResourceWindow opens it.
    gameObject().SetActive(false);
}

void VorlakNoResourceWindow::ShowNoResourceWindow(VorlakNoResourceWindowType type) {
    // Any type other than RisingStar shows the level-up panel, so exactly one of the two is
    // visible.
    const bool star = type == VorlakNoResourceWindowType::RisingStar;
    star ? ShowUI<engine::Transform>("con_NoResourceStarUp") : HideUI<engine::Transform>("con_NoResourceStarUp");
    star ? HideUI<engine::Transform>("con_NoResourceLevelUp") : ShowUI<engine::Transform>("con_NoResourceLevelUp");
    UIShell::Open(gameObject());
}

void VorlakNoResourceWindow::GoTo(bool shop) {
    // Closes first, so the window goes away even without a VorlakUICtl.
    UIShell::Close(gameObject());
    auto* ui = VorlakUICtl::Instance.get();
    if (!ui) return;
    shop ? ui->ShowShopWindow() : ui->ShowMainUI();
}
