#pragma once
// The overlay of the battle side: the round label ("txt_RoundMsg", round / limit) and the pace
// switch ("btn_BattleSpeed" with its label "txt_BattleSpeed"), which flips between normal and
// double pace and is remembered in the player's settings.
#include "engine/core/Ref.h"
#include "framework/ui/UIBase.h"

class VorlakBattleHud : public net::quillfen::UIBase {
public:
    static engine::Ref<VorlakBattleHud> Instance;

    void SetRoundMessage(int round, int maxRound);
    void ShowSpeed(int speed);
    void ToggleSpeed();

protected:
    void Awake() override;
    void OnDestroy() override;
};
