/*
 * Ages a glow frame by frame, widens and fades it from one progress value, and switches its own
 * object off at the end.
 */
#include "puzzle/VorlakPlaceEffect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

QF_REGISTER_COMPONENT(VorlakPlaceEffect);

void VorlakPlaceEffect::Deserialize(engine::FieldReader& r) { r("glow", glow); r("lifetime", lifetime); }

void VorlakPlaceEffect::Update() {
    age_ += engine::World::Current().time().deltaTime;
    // A lifetime of zero or less counts as finished, which also avoids the division. At t = 0.5
    // the scale is 1.25 and the alpha 0.4.
    const float t = lifetime > 0 ? std::clamp(age_ / lifetime, 0.0f, 1.0f) : 1.0f;
    if (auto* g = glow.get()) {
        const float s = 1.0f + 0.5f * t;
        g->transform().setLocalScale({s, 1, s});
        if (auto* r = g->GetComponent<engine::Renderer>()) r->material().color.a = 0.8f * (1 - t);
    }
    if (t >= 1) gameObject().SetActive(false);
}
