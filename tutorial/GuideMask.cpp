/*
 * Frames a hole with four child panels, found by name and resized around a padded screen
 * rectangle. SetHole does the layout: it turns screen pixels into the mask's canvas units, flips
 * y, and gives each panel one side of the hole. Awake calls it with an empty rectangle, so the
 * mask starts closed. OnSkip is separate and only rewires the button.
 */
#include "tutorial/GuideMask.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

QF_REGISTER_COMPONENT(GuideMask);

namespace {
engine::RectTransform* Part(engine::GameObject& root, const char* name) {
    for (const auto& c : root.transform().children())
        if (c->name() == name) return c->GetComponent<engine::RectTransform>();
    return nullptr;
}
void Place(engine::RectTransform* rt, float x, float y, float w, float h) {
    if (!rt) return;
    // With anchors and pivot in the lower-left corner, position and size read as plain offsets
    // from the mask's own corner.
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition({x, y});
    rt->setSizeDelta({std::max(0.0f, w), std::max(0.0f, h)});
}
}  // namespace

void GuideMask::Awake() { SetHole({}); }

void GuideMask::SetHole(engine::Rect screen) {
    // Stored before the early return, so hole() gives the last request even when no canvas exists
    // to lay it out on.
    hole_ = screen;
    auto* self = gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = self ? self->canvas() : nullptr;
    if (!self || !canvas) return;
    const float s = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const engine::Rect r = self->ScreenRect();
    const float W = r.width / s, H = r.height / s;
    if (screen.width <= 0 || screen.height <= 0) {
        // No hole: one panel over everything.
        Place(Part(gameObject(), "Top"), 0, 0, W, H);
        Place(Part(gameObject(), "Bottom"), 0, 0, 0, 0);
        Place(Part(gameObject(), "Left"), 0, 0, 0, 0);
        Place(Part(gameObject(), "Right"), 0, 0, 0, 0);
        return;
    }
    // Hole edges in the mask's own units, y up from its lower-left.
    const float x0 = std::clamp((screen.x - kPadding - r.x) / s, 0.0f, W);
    const float x1 = std::clamp((screen.x + screen.width + kPadding - r.x) / s, 0.0f, W);
    // Screen y runs down and panel y runs up, so the hole's lower edge gives y0. With s = 2, a
    // mask 800 pixels high at r.y = 0 and a hole at y = 100 of height 200, y0 = (800 - 316) / 2 =
    // 242 and y1 = (800 - 84) / 2 = 358.
    const float y0 = std::clamp((r.y + r.height - (screen.y + screen.height + kPadding)) / s, 0.0f, H);
    const float y1 = std::clamp((r.y + r.height - (screen.y - kPadding)) / s, 0.0f, H);
    Place(Part(gameObject(), "Top"), 0, y1, W, H - y1);
    Place(Part(gameObject(), "Bottom"), 0, 0, W, y0);
    Place(Part(gameObject(), "Left"), 0, y0, x0, y1 - y0);
    Place(Part(gameObject(), "Right"), x1, y0, W - x1, y1 - y0);
}

void GuideMask::OnSkip(std::function<void()> skip) {
    for (const auto& c : gameObject().transform().children())
        if (c->name() == "btn_GuideSkip")
            if (auto* b = c->GetComponent<engine::Button>()) {
                // A second call replaces the earlier callback; otherwise one press would run both.
                b->onClick.RemoveAllListeners();
                b->onClick.AddListener(engine::Action::Bind(this, "skip", std::move(skip)));
            }
}
