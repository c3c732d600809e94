/*
 * Publishes the scene's health-bar colours through one static reference. Awake sets it, OnDestroy
 * clears it, and the static getters read the colours through it, falling back to the built-in
 * constants while it is empty.
 */
#include "framework/ui/SettingCtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

QF_REGISTER_COMPONENT(SettingCtl);

engine::Ref<SettingCtl> SettingCtl::Instance;

void SettingCtl::Deserialize(engine::FieldReader& r) {
    r("PlayerArmyHpSliderValueColor", PlayerArmyHpSliderValueColor);
    r("PlayerArmyHpSliderBGColor", PlayerArmyHpSliderBGColor);
    r("MonsterSliderValueColor", MonsterSliderValueColor);
    r("MonsterSliderBgColor", MonsterSliderBgColor);
}

void SettingCtl::Awake() { Instance = engine::Ref<SettingCtl>(this); }

void SettingCtl::OnDestroy() {
    // If another SettingCtl has taken over Instance in the meantime, it stays: only the current
    // holder clears the reference.
    if (Instance.get() == this) Instance = {};
}

engine::Color SettingCtl::BarValue(bool enemy) {
    if (const SettingCtl* s = Instance.get()) return enemy ? s->MonsterSliderValueColor : s->PlayerArmyHpSliderValueColor;
    return enemy ? kMonsterValue : kPlayerValue;
}

engine::Color SettingCtl::BarBack(bool enemy) {
    if (const SettingCtl* s = Instance.get()) return enemy ? s->MonsterSliderBgColor : s->PlayerArmyHpSliderBGColor;
    return kBarBack;
}
