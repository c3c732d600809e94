/*
 * Builds projectiles from templates and tells how fast they fly. CreateBullet instantiates one and
 * starts its flight through SetPos, while BulletMoveSpeed reads the speed from a throwaway
 * instance and keeps it by name for later calls.
 */
#include "combat/BulletFactory.h"

#include <limits>

#include "combat/BulletBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

BulletBase* BulletFactory::CreateBullet(const std::string& bulletName, engine::Vec3 startPos, engine::Vec3 endPos,
                                        engine::Transform* container) {
    if (bulletName.empty()) return nullptr;
    auto asset = engine::Resources::Get().Load<engine::TemplateAsset>(solderBulletPrefabPathBase + bulletName);
    engine::GameObject* go = asset ? engine::Instantiate(*asset, container) : nullptr;
    BulletBase* bullet = go ? go->GetComponent<BulletBase>() : nullptr;
    // Covers a template that failed to load as well as one without a BulletBase; in the second
    // case the instance already exists and has to be removed.
    if (!bullet) {
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("子弹的名字错误：" + bulletName);
        return nullptr;
    }
    bullet->SetPos(startPos, endPos);
    return bullet;
}

float BulletFactory::BulletMoveSpeed(const std::string& bulletName) {
    if (auto it = bulletSpeeds.find(bulletName); it != bulletSpeeds.end()) return it->second;
    auto asset = engine::Resources::Get().Load<engine::TemplateAsset>(solderBulletPrefabPathBase + bulletName);
    // Read from a copy that is dropped again at the end of this frame.
    engine::GameObject* go = asset ? engine::Instantiate(*asset) : nullptr;
    BulletBase* bullet = go ? go->GetComponent<BulletBase>() : nullptr;
    if (!bullet) {
        if (go) engine::Object::Destroy(go);
        engine::Log::Error("子弹的名字错误：" + bulletName);
        // Returned without being cached, so a later call tries the template again. An ordinary
        // distance divided by it gives a time of nearly zero.
        return std::numeric_limits<float>::max();
    }
    const float speed = bullet->speed;
    engine::Object::Destroy(go);
    bulletSpeeds[bulletName] = speed;
    return speed;
}
