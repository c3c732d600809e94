/*
 * Turns what the guide hand shows into synthetic pointer events, and counts scene objects by name.
 * Gestures push an event and then step the world, so the game handles the press before the moves
 * that follow. The island drag is a closed loop: each frame it reads where the block and its home
 * are and nudges the pointer by their difference on screen. A session must be open, since the
 * helpers step its world.
 */
#include "tests/tutorial/GuideFixture.h"

#include "engine/core/World.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Camera.h"
#include "island/GameCtl.h"
#include "island/IslandController.h"

#include <algorithm>
#include <cmath>

namespace guidetest {

namespace {
using Kind = engine::PlatformEvent::Kind;
void Push(Kind k, engine::Vec2 p) {
    if (auto* in = engine::InputSystem::Current()) in->Push(engine::PlatformEvent::Pointer(k, 0, p.x, p.y));
}
int CountIn(engine::Transform& t, const std::string& name) {
    // A match counts only if its ancestors are active too, so one under a hidden parent adds 0.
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
    // The default 0.6 seconds gives 36 moves; below one frame n is 0 and only the press and
    // release are sent.
    const int n = static_cast<int>(seconds * 60);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        Push(Kind::PointerMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        tw().Step();
    }
    Push(Kind::PointerUp, to);
    tw().Step(2);
}

bool GuideFixture::CarryHandBlockToGlow() {
    GameCtl* game = GameCtl::Instance.get();
    GuideCtl* ctl = GuideCtl::Instance.get();
    // The hand slides from the block to its place: the press goes where the slide starts.
    GuideStepBasse* step = ctl && IsRunning(ctl->puzzleGuide) ? ctl->puzzleGuide->GetGuideByID<GuideStepBasse>(1) : nullptr;
    if (!game || !step || !step->FollowedScreenPoint(pointer)) return false;
    Push(Kind::PointerDown, pointer);
    tw().Step();
    // No island was picked up by the press, so release the pointer before giving up.
    if (!game->touchIsland) {
        Push(Kind::PointerUp, pointer);
        tw().Step();
        return false;
    }
    bool lit = false;
    for (int frame = 0; frame < 600 && !lit; ++frame) {
        IslandController* block = game->touchIsland ? game->touchIsland->controller.get() : nullptr;
        IslandController* home = game->playerIsland ? game->playerIsland->controller.get() : nullptr;
        engine::Camera* cam = engine::Camera::main();
        if (!block || !home || !cam) break;
        const engine::Vec3 at = block->transform().position();
        engine::Vec3 goal = home->transform().position();
        // Aim at the block's own height, leaving only x and z to close.
        goal.y = at.y;
        const engine::Vec3 d = goal - at;
        if (std::abs(d.x) < 0.4f && std::abs(d.z) < 0.4f && game->ir == 0 && game->jr == 0) {
            lit = true;
            break;
        }
        const engine::Vec3 a = cam->WorldToScreenPoint(at), b = cam->WorldToScreenPoint(goal);
        engine::Vec2 step{b.x - a.x, b.y - a.y};
        const float len = std::sqrt(step.x * step.x + step.y * step.y);
        const float most = 12;  // a finger's pace, pixels a frame
        // Shortens the step but keeps its direction: a gap of (18, 24), length 30, becomes (7.2,
        // 9.6), length 12.
        if (len > most) step = {step.x * most / len, step.y * most / len};
        if (len < 0.5f) step = {step.x * 2, step.y * 2};
        pointer = {pointer.x + step.x, pointer.y + step.y};
        Push(Kind::PointerMove, pointer);
        tw().Step();
    }
    // Success, running out of frames and a vanished block all end here, so the press is released.
    Push(Kind::PointerUp, pointer);
    tw().Step(2);
    return lit;
}

}  // namespace guidetest
