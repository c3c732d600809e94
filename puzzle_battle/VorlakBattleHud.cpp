/*
 * Shows the battle's round and pace, and switches the pace on a click. The stored player setting
 * is the single source for the pace: the label is drawn from it on waking and again after each
 * switch.
 */
#include "puzzle_battle/VorlakBattleHud.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "player/PlayerSettingsCtl.h"
#include "puzzle_battle/VorlakFightCtl.h"

QF_REGISTER_COMPONENT(VorlakBattleHud);

engine::Ref<VorlakBattleHud> VorlakBattleHud::Instance;

void VorlakBattleHud::Awake() {
    UIBase::Awake();
    Instance = engine::Ref<VorlakBattleHud>(this);
    AddClickListener("btn_BattleSpeed", [this] { ToggleSpeed(); });
    ShowSpeed(PlayerSettingsCtl::Instance().BattleSpeed());
}

void VorlakBattleHud::OnDestroy() {
    // Another HUD may already have taken over Instance, and that one must not be cleared.
    if (Instance.get() == this) Instance = {};
}

void VorlakBattleHud::SetRoundMessage(int round, int maxRound) {
    SetText("txt_RoundMsg", std::to_string(round) + "/" + std::to_string(maxRound));
}

void VorlakBattleHud::ShowSpeed(int speed) { SetText("txt_BattleSpeed", speed == 2 ? "2倍速" : "1倍速"); }

void VorlakBattleHud::ToggleSpeed() {
    const int next = PlayerSettingsCtl::Instance().BattleSpeed() == 2 ? 1 : 2;
    // The controller both stores the setting and applies it to the units; without one, storing it
    // is enough, as the next battle reads it when it loads.
    if (auto* ctl = VorlakFightCtl::Instance.get()) ctl->SetBattleSpeed(next);
    else PlayerSettingsCtl::Instance().SetBattleSpeed(next);
    ShowSpeed(PlayerSettingsCtl::Instance().BattleSpeed());
}
