/*
 * Offers a singleton whose calls each create one effect under the caller's container and hand it
 * back, or null on failure, without keeping a record of it.
 */
#pragma once
// One-shot effects: a unit's appear effect, the hero level-up and unlock flourishes, the board's
// placement effect.
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "framework/core/SingletonBase.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

enum class SoldierEffect : int32_t { Resurrection = 0 };

class EffecrFactory : public net::quillfen::SingletonBase<EffecrFactory> {
public:
    // A type with no entry here makes CreateSoldierEffect log an error and return null.
    std::map<SoldierEffect, std::string> SoldierEffectPrefabPaths;

    // `pos` is local to the container; `volume` is a uniform scale, where 0 or less counts as 1.
    engine::GameObject* CreateSoldierEffect(SoldierEffect type, engine::Transform* container, engine::Vec3 pos,
                                            float volume);
    engine::GameObject* CreateHeroLevelUpEffect(bool isLevelUp, engine::Transform* container);
    engine::GameObject* ShowCommonUnlockEffect(engine::Vec2 pos, engine::Transform* container);
    engine::GameObject* ShowTableAddBlockEffect(engine::Transform* container);

protected:
    void Init() override;

private:
    friend class net::quillfen::SingletonBase<EffecrFactory>;
    EffecrFactory() = default;
};
