#include "combat/DamageNumber.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

QF_REGISTER_COMPONENT(DamageNumber);

using engine::Vec2;
using engine::Vec3;

namespace {
// Seven segments a..g of a digit in a 1 × 2 cell (x right, y down): top, upper right, lower right,
// bottom, lower left, upper left, middle.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
struct Seg { float x0, y0, x1, y1; };
constexpr Seg kSegRects[7] = {{0, 0, 1, 0.2f},  {0.8f, 0, 1, 1},  {0.8f, 1, 1, 2}, {0, 1.8f, 1, 2},
                              {0, 1, 0.2f, 2}, {0, 0, 0.2f, 1}, {0, 0.9f, 1, 1.1f}};
}  // namespace

DamageNumber::DamageNumber() { EnableUpdate(); }

DamageNumber* DamageNumber::Spawn(Vec3 worldPos, int number, engine::Color color) {
    engine::GameObject& go = engine::GameObject::Create("DamageNumber");
    go.transform().setPosition(worldPos);
    auto& n = go.AddComponent<DamageNumber>();
    n.number = number;
    n.color = color;
    return &n;
}

void DamageNumber::Update() {
    const float dt = gameObject().world().time().deltaTime;
    age_ += dt;
    transform().setPosition(transform().position() + Vec3{0, riseSpeed * dt, 0});
    if (age_ >= lifetime) engine::Object::Destroy(&gameObject());
}

void DamageNumber::Emit(engine::RenderQueue& queue, const engine::Camera& camera) {
    const Vec3 c = camera.WorldToCameraPoint(transform().position());
    if (c.z < camera.nearClipPlane) return;
    const Vec3 top = camera.CameraToScreenPoint({c.x, c.y + digitHeight * 0.5f, c.z});
    const Vec3 bottom = camera.CameraToScreenPoint({c.x, c.y - digitHeight * 0.5f, c.z});
    const float h = std::max(6.0f, bottom.y - top.y);  // pixels
    const float unit = h / 2;                          // one cell width
    const std::string text = std::to_string(std::max(0, number));
    const float advance = unit * 1.35f;
    const float width = advance * static_cast<float>(text.size()) - unit * 0.35f;
    const Vec3 mid = camera.CameraToScreenPoint(c);
    float x = mid.x - width / 2;
    const float y = mid.y - h / 2;
    engine::Color col = color;
    col.a *= std::clamp(1.0f - (age_ / std::max(0.01f, lifetime) - 0.5f) * 2.0f, 0.0f, 1.0f);
    // Nearer than the units it belongs to, so it is never hidden by its own figure.
    const float depth = c.z - 2.0f;
    for (char ch : text) {
        const uint8_t mask = kSegments[ch - '0'];
        for (int s = 0; s < 7; ++s) {
            if (!(mask & (1 << s))) continue;
            const Seg& g = kSegRects[s];
            queue.AddPolygon(sortingOrder + 50, depth,
                             {Vec2{x + g.x0 * unit, y + g.y0 * unit}, Vec2{x + g.x1 * unit, y + g.y0 * unit},
                              Vec2{x + g.x1 * unit, y + g.y1 * unit}, Vec2{x + g.x0 * unit, y + g.y1 * unit}},
                             col);
        }
        x += advance;
    }
}
