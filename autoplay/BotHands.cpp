#include "autoplay/BotHands.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {
// A Selectable decides alone: when it is disabled, the object's graphics are not asked.
bool TakesPresses(engine::GameObject& go) {
    if (auto* s = go.GetComponent<engine::Selectable>()) return s->enabled() && s->IsInteractable();
    for (engine::Graphic* g : go.GetComponents<engine::Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return false;
}
}  // namespace

engine::GameObject* BotHands::FindControl(const std::string& name) const {
    // A copy: a raycast below must not see the index change under it.
    const std::vector<engine::GameObject*> found = world_.FindAllActive(name);
    engine::UISystem* ui = world_.GetSystem<engine::UISystem>();
    for (engine::GameObject* g : found) {
        if (!TakesPresses(*g)) continue;
        if (!ui) return g;
        engine::GameObject* hit = ui->Raycast(world_, engine::RectOf(*g).ScreenCenter());
        if (hit == g || (hit && hit->transform().IsChildOf(g->transform()))) return g;
    }
    return nullptr;
}

const std::string* BotHands::FindText(const std::string& name) const {
    for (engine::GameObject* g : world_.FindAllActive(name))
        if (auto* t = g->GetComponent<engine::Text>()) return &t->text();
    return nullptr;
}

bool BotHands::Click(const std::string& name) {
    engine::GameObject* g = FindControl(name);
    if (!g) return false;
    if (onClick) onClick(name);
    Tap(engine::RectOf(*g).ScreenCenter());
    return true;
}

void BotHands::Tap(engine::Vec2 screen) { Hold(screen, 1); }

void BotHands::Hold(engine::Vec2 screen, int frames) {
    Down(screen);
    // Hold(p, 10) queues nine idle frames, so the release comes ten frames after the press; a tap
    // has none between them.
    Pause(frames - 1);
    Up();
    Pause(2);  // the click lands and the screen answers before the next look
}

void BotHands::Queue(engine::PlatformEvent::Kind kind, engine::Vec2 at) {
    queue_.push_back({false, kind, at});
    // Remembered so that Up, which takes no position, releases where the finger last was.
    last_ = at;
}

void BotHands::Step() {
    if (queue_.empty()) return;
    const Item item = queue_.front();
    queue_.pop_front();
    // An idle item uses up its frame without sending anything.
    if (item.idle) return;
    if (auto* in = world_.GetSystem<engine::InputSystem>())
        in->Push(engine::PlatformEvent::Pointer(item.kind, 0, item.at.x, item.at.y));
}
