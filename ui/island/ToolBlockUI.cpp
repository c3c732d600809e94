/*
 * Keeps a label equal to the number of tool blocks in KnapsackCtl and turns a tap into a refill
 * when that number is zero or less.
 */
#include "ui/island/ToolBlockUI.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "player/KnapsackCtl.h"

QF_REGISTER_COMPONENT(ToolBlockUI);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

void ToolBlockUI::Awake() {
    UIBase::Awake();
    AddClickListener("btn_ToolBlock", [this] { Refill(); });
}

void ToolBlockUI::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::PackageItemChange, engine::Action::Bind(this, "count", [this] { ShowCount(); }));
    // The listener hears only later changes, so the present count is written at once.
    ShowCount();
}

void ToolBlockUI::ShowCount() { SetText("txt_ToolBlockNum", std::to_string(KnapsackCtl::Instance().GetToolBlockNum())); }

bool ToolBlockUI::Refill() {
    if (KnapsackCtl::Instance().GetToolBlockNum() > 0) return false;
    KnapsackCtl::Instance().ChangeToolBlockNum(kRefill);
    ShowCount();
    return true;
}
