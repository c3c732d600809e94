/*
 * Fills the level text and bar and rolls the gold and diamond numbers towards the player's current
 * amounts. Three bus events and each enable run Reflash, which retargets one Counter per currency;
 * Update then advances the counters and Show prints them. A Counter's t runs from 0 to 1, and 1
 * means it rests on its target, so Update has nothing to do.
 */
#include "ui/island/StageUIGridBase.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/format/GoldFormatTools.h"
#include "player/KnapsackCtl.h"
#include "player/PlayerDataCtl.h"
#include "ui/island/WindowBase.h"

QF_REGISTER_COMPONENT(StageUIGridBase);

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

engine::Ref<StageUIGridBase> StageUIGridBase::Instance;

void StageUIGridBase::Deserialize(engine::FieldReader& r) { r("countSeconds", countSeconds); }

void StageUIGridBase::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<StageUIGridBase>(this);
    EnableUpdate(0);
}

void StageUIGridBase::OnEnable() {
    auto& bus = EventCenter::Instance();
    bus.AddListener(EventKey::GoldOrDiamondChange, this, &StageUIGridBase::Reflash);
    bus.AddListener(EventKey::ReflashPlayerData, this, &StageUIGridBase::Reflash);
    bus.AddListener(EventKey::PackageItemChange, this, &StageUIGridBase::Reflash);
    Reflash();
}

// Starts from the number on screen, so a change in the middle of a count carries on without a
// jump. A value equal to the target returns early, which keeps a running count from restarting.
void StageUIGridBase::Retarget(Counter& c, int64_t value, bool jump) {
    if (jump) {
        c = {static_cast<double>(value), static_cast<double>(value), static_cast<double>(value), 1};
        return;
    }
    if (static_cast<double>(value) == c.target) return;
    c.from = c.shown;
    c.target = static_cast<double>(value);
    c.t = 0;
}

void StageUIGridBase::Reflash() {
    const auto& p = PlayerDataCtl::Instance();
    SetText("txt_Level", "Lv." + std::to_string(p.GetPlayerLevel()));
    SetSliderValue("sli_Level", p.GetPlayerLevelUpProgress());
    const auto& bag = KnapsackCtl::Instance();
    Retarget(gold_, bag.GetGold(), first_);
    Retarget(diamond_, bag.GetDiamond(), first_);
    // Only the first fill jumps; later ones count.
    first_ = false;
    Show();
}

void StageUIGridBase::Show() {
    auto& fmt = net::quillfen::GoldFormatTools::Instance();
    SetText("txt_GoldNum", fmt.GetNumberFormat(static_cast<int64_t>(std::llround(gold_.shown))));
    SetText("txt_DiamondNum", fmt.GetNumberFormat(static_cast<int64_t>(std::llround(diamond_.shown))));
}

void StageUIGridBase::Update() {
    if (gold_.t >= 1 && diamond_.t >= 1) return;
    // A countSeconds of 0 or less gives a step of 1, which ends the count in one frame.
    const double step = countSeconds > 0 ? gameObject().world().time().unscaledDeltaTime / countSeconds : 1;
    for (Counter* c : {&gold_, &diamond_}) {
        if (c->t >= 1) continue;
        c->t = std::min(1.0, c->t + step);
        // Halfway, t 0.5 gives e = 1 - 0.25 = 0.75, so a count from 100 to 200 already shows 175.
        const double e = 1 - (1 - c->t) * (1 - c->t);  // eases out
        c->shown = c->t >= 1 ? c->target : c->from + (c->target - c->from) * e;
    }
    Show();
}
