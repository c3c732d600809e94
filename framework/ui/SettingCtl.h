#pragma once
// The health-bar colours of both modes, set in the game scene: the player's units (island
// soldiers and heroes, the puzzle's cats) and the enemies (island monsters, the puzzle's
// enemy). Units read them through the Get* helpers, which answer the house colours when the scene
// has no SettingCtl (a bench, a test), so a unit never needs to know whether one is there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SettingCtl : public engine::Component {
public:
    static engine::Ref<SettingCtl> Instance;

    // The house colours: player blue, enemy red, a dark back.
    static constexpr engine::Color kPlayerValue = engine::Color::RGBA8(0x4A, 0x90, 0xE2);
    static constexpr engine::Color kMonsterValue = engine::Color::RGBA8(0xD9, 0x49, 0x3E);
    static constexpr engine::Color kBarBack = engine::Color::RGBA8(0x3A, 0x2A, 0x1E, 0xD0);

    engine::Color PlayerArmyHpSliderValueColor = kPlayerValue;
    engine::Color PlayerArmyHpSliderBGColor = kBarBack;
    engine::Color MonsterSliderValueColor = kMonsterValue;
    engine::Color MonsterSliderBgColor = kBarBack;

    // The bar's fill and back for the player's side or the enemy's.
    static engine::Color BarValue(bool enemy);
    static engine::Color BarBack(bool enemy);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
