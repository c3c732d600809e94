/*
 * Loads the balance panel under BalanceContainer when HelicopterShowFinish arrives and destroys it
 * on BalanceStop. balanceObj_ links the two handlers: while it holds a live panel, a second
 * HelicopterShowFinish loads nothing.
 */
#include "ui/island/StageUICtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "ui/common/UITools.h"
#include "ui/island/StageMainUI.h"

QF_REGISTER_COMPONENT(StageUICtl);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageUICtl> StageUICtl::Instance;

void StageUICtl::Deserialize(engine::FieldReader& r) { r("BalanceContainer", BalanceContainer); }

void StageUICtl::Awake() { Instance = engine::Ref<StageUICtl>(this); }

void StageUICtl::OnDestroy() {
    // A newer holder may already have taken the slot in its own Awake, so only the current one
    // clears it.
    if (Instance.get() == this) Instance = nullptr;
}

void StageUICtl::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::HelicopterShowFinish, this, &StageUICtl::OnHelicopterShowFinish);
    bus.AddListener(EventKey::BalanceStop, this, &StageUICtl::OnBalanceStop);
}

void StageUICtl::OnHelicopterShowFinish() {
    // One balance game per stage: the HUD's own panel, when it has one, is that game.
    if (balanceShown() || !BalanceContainer || StageMainUI::Instance) return;
    if (engine::GameObject* b = UITools::LoadInto(StageMainUI::kBalance, &BalanceContainer->transform()))
        balanceObj_ = engine::Ref<engine::GameObject>(b);
}

void StageUICtl::OnBalanceStop(float) {
    // The value the event carries is not used; a stop without a panel just leaves the reference
    // null.
    if (balanceObj_) engine::Object::Destroy(*balanceObj_);
    balanceObj_ = nullptr;
}
