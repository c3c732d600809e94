/*
 * Counts scaled game time from the moment the panel starts updating, then sends its value over the
 * event bus a single time. Update returns early until the look time has passed and any current
 * stage has its army loaded.
 */
#include "ui/island/BalanceUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "island/IslandStageView.h"

QF_REGISTER_COMPONENT(BalanceUI);

engine::Ref<BalanceUI> BalanceUI::Instance;

void BalanceUI::Deserialize(engine::FieldReader& r) {
    r("value", value);
    r("showSeconds", showSeconds);
}

void BalanceUI::Awake() {
    Instance = engine::Ref<BalanceUI>(this);
    EnableUpdate(0);
}

void BalanceUI::Update() {
    if (sent_) return;
    age_ += gameObject().world().time().deltaTime;
    // age_ keeps growing while the army loads, so a load slower than showSeconds is followed by
    // the event on the next update, with no second wait.
    if (age_ < showSeconds) return;
    // The army it picks must be there to pick from.
    if (const IslandStageView game = IslandStageView::Current(); game && !game.armyLoaded()) return;
    sent_ = true;  // once: two stops would land two armies
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::BalanceStop, value);
}
