#pragma once
// One recruit button of the boss fight: spends energy on a new soldier of its kind, then cools
// down. Its price and cool-down come from the soldier's record.
#include "engine/core/Math.h"
#include "framework/ui/UIBase.h"

enum class BuildArmyType : int32_t { Army = 0, Air = 1, Navy = 2 };

namespace engine { class Button; }

class StageUIRecruitSoldierBtnCtl : public net::quillfen::UIBase {
public:
    bool isLock = false;
    int soldierID = 0;
    float timer = 100;
    float CDTime = 0;
    int RecruitPay = 0;
    BuildArmyType currentEnmyType = BuildArmyType::Army;

    void SetSoldierID(int id);
    // A locked button recruits nothing and shows full; unlocking clears it.
    void LockCreatArmyButton();
    void UnLockCreatArmyButton();
    bool affordable() const { return affordable_; }
    // Nothing when locked, cooling down or short of energy.
    bool Recruit();
    // 1 right after a recruit, 0 once ready; a record without a cool-down is always ready.
    float CoolDownFill() const;
    // The analytics type number: 0 army, 1 navy, 2 air.
    int TypeNumber() const;

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // A button that cannot be used shows the disabled grey itself, not its colour darkened.
    void ShowUsable(engine::Button& button, bool usable);
    void OnEnergyAdd(int energy);
    void ShowAffordable(bool affordable);

    std::string buttonName_, priceName_, cdName_;
    engine::Color faceColor_;
    bool faceKnown_ = false;
    bool affordable_ = false;
};
