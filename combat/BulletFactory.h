#pragma once
// Projectile templates live under "prefab/Effect/" named by the unit's BulletName. Speeds are read
// once per name and cached for the rest of the run.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "framework/core/SingletonBase.h"

namespace engine {
class Transform;
}
class BulletBase;

class BulletFactory : public net::quillfen::SingletonBase<BulletFactory> {
public:
    std::string solderBulletPrefabPathBase = "prefab/Effect/";
    std::unordered_map<std::string, float> bulletSpeeds;

    // A flying projectile under `container`, or nullptr for an unknown name.
    BulletBase* CreateBullet(const std::string& bulletName, engine::Vec3 startPos, engine::Vec3 endPos,
                             engine::Transform* container);
    // The projectile's speed; the largest float for a name without a template.
    float BulletMoveSpeed(const std::string& bulletName);

private:
    friend class net::quillfen::SingletonBase<BulletFactory>;
    BulletFactory() = default;
};
