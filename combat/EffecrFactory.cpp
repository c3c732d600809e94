/*
 * Spawns effects from prefab paths under a container the caller names and hands back the instance,
 * or null when none was made. Soldier effects look their path up in a table that Init fills, so
 * Init has to run first. The interface effects carry fixed paths and share UiEffect, which resets
 * scale and rotation before placing the instance.
 */
#include "combat/EffecrFactory.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioMgr.h"

void EffecrFactory::Init() { SoldierEffectPrefabPaths[SoldierEffect::Resurrection] = "prefab/Effect/appearEffect"; }

engine::GameObject* EffecrFactory::CreateSoldierEffect(SoldierEffect type, engine::Transform* container,
                                                       engine::Vec3 pos, float volume) {
    auto it = SoldierEffectPrefabPaths.find(type);
    if (it == SoldierEffectPrefabPaths.end()) {
        engine::Log::Error("没有配置对应路径");
        return nullptr;
    }
    engine::GameObject* fx = engine::Instantiate(it->second, container);
    if (!fx) return nullptr;
    // An unknown model's volume (0 or less) must not turn the effect inside out.
    const float s = volume > 0 ? volume : 1.0f;
    // The volume is a plain factor on the three axes: 1.5 gives (1.5, 1.5, 1.5), while 0 or -2
    // falls back to 1.
    fx->transform().setLocalScale({s, s, s});
    fx->transform().setLocalPosition(pos);
    // Reached only with an instance in hand, so a missing path or a failed spawn makes no sound.
    AudioMgr::Instance().PlaySE(SE::CreateSoldier, false);
    return fx;
}

namespace {
engine::GameObject* UiEffect(std::string_view path, engine::Transform* container, engine::Vec2 pos) {
    engine::GameObject* fx = engine::Instantiate(path, container);
    if (!fx) return nullptr;
    fx->transform().setLocalScale(engine::Vec3::One());
    fx->transform().setLocalRotation(engine::Quat::Identity());
    if (auto* rt = fx->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition(pos);
    return fx;
}
}  // namespace

engine::GameObject* EffecrFactory::CreateHeroLevelUpEffect(bool isLevelUp, engine::Transform* container) {
    engine::GameObject* fx = UiEffect("prefab/UI/MainUI/LevelUp", container, {});
    // Without the flag the effect is still created and returned; only the trigger is not fired.
    if (fx && isLevelUp)
        if (auto* a = fx->GetComponent<engine::Animator>()) a->SetTrigger("LevelUp");
    return fx;
}

engine::GameObject* EffecrFactory::ShowCommonUnlockEffect(engine::Vec2 pos, engine::Transform* container) {
    return UiEffect("prefab/Effect/UnlockEffect", container, pos);
}

engine::GameObject* EffecrFactory::ShowTableAddBlockEffect(engine::Transform* container) {
    return UiEffect("Vorlak/prefab/effect/tableEffect", container, {});
}
