#include "tests/tutorial/GuideFixture.h"

#include "engine/core/World.h"
#include "engine/platform/PlatformEvent.h"

namespace guidetest {

namespace {
using Kind = engine::PlatformEvent::Kind;
void Push(Kind k, engine::Vec2 p) {
    if (auto* in = engine::InputSystem::Current()) in->Push(engine::PlatformEvent::Pointer(k, 0, p.x, p.y));
}
int CountIn(engine::Transform& t, const std::string& name) {
    int n = t.gameObject().name() == name && t.gameObject().activeInHierarchy() ? 1 : 0;
    for (const auto& c : t.children()) n += CountIn(c->transform(), name);
    return n;
}
}  // namespace

int GuideFixture::Count(const std::string& name) {
    int n = 0;
    for (const auto& root : engine::World::Current().activeScene().roots()) n += CountIn(root->transform(), name);
    return n;
}

void GuideFixture::TapHand() {
    engine::Vec2 tip;
    ASSERT_TRUE(HandTip(tip));
    Push(Kind::PointerDown, tip);
    tw().Step();
    Push(Kind::PointerUp, tip);
    tw().Step(2);
}

void GuideFixture::DragFromHand(engine::Vec2 to, double seconds) {
    engine::Vec2 from;
    ASSERT_TRUE(HandTip(from));
    Push(Kind::PointerDown, from);
    tw().Step();
    const int n = static_cast<int>(seconds * 60);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        Push(Kind::PointerMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        tw().Step();
    }
    Push(Kind::PointerUp, to);
    tw().Step(2);
}

}  // namespace guidetest
