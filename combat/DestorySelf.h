#pragma once
// An effect that removes itself after `delay` seconds (of game time). The wait dies with the
// object, so an effect removed earlier with its parent leaves nothing behind.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

class DestorySelf : public engine::Component {
public:
    float delay = 0;
    std::vector<engine::Delegate<void(engine::GameObject&)>> beforeDestroy;

    void DestroyMySelf();
    void DestoryMySelfDelay();
    void DestroyMyParent();

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Start() override;
    // A wait cut short by deactivation starts again when the effect shows again.
    void OnEnable() override;

private:
    friend engine::Routine DestroyAfter(float seconds, DestorySelf* self);
    bool waiting_ = false;
};
