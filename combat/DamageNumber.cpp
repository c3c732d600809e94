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
constexpr float kT = 0.3f;  // stroke
constexpr Seg kSegRects[7] = {{0, 0, 1, kT},          {1 - kT, 0, 1, 1},   {1 - kT, 1, 1, 2}, {0, 2 - kT, 1, 2},
                              {0, 1, kT, 2},          {0, 0, kT, 1},       {0, 1 - kT / 2, 1, 1 + kT / 2}};
const engine::Color kOutline = engine::Color::RGBA8(40, 28, 20);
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
    // Never smaller than 40 units of the 1080-wide reference canvas, however far the camera is.
    const float minH = 40.0f * static_cast<float>(camera.pixelWidth()) / 1080.0f;
    const float h = std::max(minH, bottom.y - top.y);  // pixels
    const float unit = h / 2;                          // one cell width
    const std::string text = std::to_string(std::max(0, number));
    const float advance = unit * 1.45f;
    const float width = advance * static_cast<float>(text.size()) - unit * 0.45f;
    const Vec3 mid = camera.CameraToScreenPoint(c);
    float x = mid.x - width / 2;
    const float y = mid.y - h / 2;
    engine::Color col = color;
    col.a *= std::clamp(1.0f - (age_ / std::max(0.01f, lifetime) - 0.5f) * 2.0f, 0.0f, 1.0f);
    // Nearer than the units it belongs to, so it is never hidden by its own figure.
    const float depth = c.z - 2.0f;
    engine::Color outline = kOutline;
    outline.a = col.a;
    // The dark outline of every stroke first, so the light strokes read on sand, grass and sea.
    for (int pass = 0; pass < 2; ++pass) {
        const float grow = pass == 0 ? std::max(1.0f, unit * 0.14f) : 0.0f;
        float cx = x;
        for (char ch : text) {
            const uint8_t mask = kSegments[ch - '0'];
            for (int s = 0; s < 7; ++s) {
                if (!(mask & (1 << s))) continue;
                const Seg& g = kSegRects[s];
                const float x0 = cx + g.x0 * unit - grow, x1 = cx + g.x1 * unit + grow;
                const float y0 = y + g.y0 * unit - grow, y1 = y + g.y1 * unit + grow;
                queue.AddPolygon(sortingOrder + 50, depth, {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}},
                                 pass == 0 ? outline : col);
            }
            cx += advance;
        }
    }
}
