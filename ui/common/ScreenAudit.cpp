#include "ui/common/ScreenAudit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "ui/common/UIShell.h"

namespace ScreenAudit {

namespace {

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

struct Walk {
    engine::World& world;
    engine::UISystem& ui;
    engine::Vec2 screen;
    float scale;
    std::vector<std::string>& out;

    void Visit(engine::GameObject& go) {
        if (!go.activeInHierarchy()) return;
        const engine::GroupState group = engine::GroupStateOf(go);
        if (group.alpha <= 0.01f) return;  // faded out: neither seen nor touched
        for (const auto& c : go.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<engine::Selectable*>(c.get()); s && s->IsInteractable() && group.blocksRaycasts)
                CheckControl(go);
            if (auto* t = dynamic_cast<engine::Text*>(c.get()); t && !t->text().empty() && t->color.a > 0.01f)
                CheckLabel(go, *t);
        }
        for (const auto& child : go.transform().children()) Visit(*child);
    }

    void CheckControl(engine::GameObject& go) {
        auto* rt = go.GetComponent<engine::RectTransform>();
        if (!rt) return;
        const engine::Vec2 c = rt->ScreenCenter();
        if (c.x < 0 || c.y < 0 || c.x >= screen.x || c.y >= screen.y) return;  // a page slid away
        CheckInside(go, *rt);
        // Top first: the control itself, or an overlay over the whole screen (a dim, a loading
        // screen: what lies under it is out of reach by design), or what covers it.
        const std::vector<engine::GameObject*> hits = ui.RaycastAll(world, c);
        for (engine::GameObject* hit : hits) {
            if (hit == &go || hit->transform().IsChildOf(go.transform())) {
                if (hit != hits.front()) out.push_back("covered: " + PathOf(go) + " by " + PathOf(*hits.front()));
                return;
            }
            if (CoversScreen(*hit)) return;
        }
        out.push_back("unreachable: " + PathOf(go) + " (nothing there takes pointers)");
    }

    // A control on screen lies wholly on it: one that sticks out at a side is cut for the player
    // (a layout wider than a tall phone's screen). A list scrolled part-way clips its own items.
    void CheckInside(engine::GameObject& go, const engine::RectTransform& rt) {
        if (go.GetComponentInParent<engine::ScrollRect>() || CoversScreen(go)) return;  // a tap-anywhere area
        const engine::Rect r = rt.ScreenRect();
        if (r.x < -1 || r.y < -1 || r.x + r.width > screen.x + 1 || r.y + r.height > screen.y + 1)
            out.push_back("cut by the screen's edge: " + PathOf(go));
    }

    bool OnScreen(const engine::GameObject& go) const {
        auto* rt = go.GetComponent<engine::RectTransform>();
        if (!rt) return false;
        const engine::Vec2 c = rt->ScreenCenter();
        return c.x >= 0 && c.y >= 0 && c.x < screen.x && c.y < screen.y;
    }

    bool CoversScreen(const engine::GameObject& go) const {
        auto* rt = go.GetComponent<engine::RectTransform>();
        if (!rt) return false;
        const engine::Rect r = rt->ScreenRect();
        return r.x <= 1 && r.y <= 1 && r.x + r.width >= screen.x - 1 && r.y + r.height >= screen.y - 1;
    }

    void CheckLabel(engine::GameObject& go, const engine::Text& t) {
        if (!OnScreen(go)) return;
        if (t.fontSize < std::min(28, t.minFontSize))
            out.push_back("too small: " + PathOf(go) + " \"" + t.text() + "\" at " + std::to_string(t.fontSize));
        const engine::Text::Fit fit = t.FitAt(scale);
        if (fit.cut) out.push_back("does not fit: " + PathOf(go) + " \"" + t.text() + "\"");
    }
};

}  // namespace

std::vector<std::string> Check(engine::World& world) {
    std::vector<std::string> out;
    auto* ui = world.GetSystem<engine::UISystem>();
    if (!ui) return out;
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* c : engine::Canvas::Enabled()) {
        if (&c->gameObject().world() != &world || !c->isRootCanvas() || !c->gameObject().activeInHierarchy()) continue;
        // A canvas riding on a figure in the world (a fighter's name tag and bars) is part of the
        // fight's look, not a screen.
        const engine::Transform* parent = c->transform().parent();
        if (parent && parent->parent()) continue;
        roots.push_back(c);
    }
    if (roots.empty()) return out;
    const float scale = roots.front()->scaleFactor();
    const engine::Vec2 size = roots.front()->canvasSize();
    Walk walk{world, *ui, {size.x * scale, size.y * scale}, scale, out};
    UIShell* shell = UIShell::Instance.get();
    if (engine::GameObject* top = shell && &shell->gameObject().world() == &world ? shell->TopWindow() : nullptr) {
        walk.Visit(*top);
        return out;
    }
    for (engine::Canvas* c : roots) walk.Visit(c->gameObject());
    return out;
}

}  // namespace ScreenAudit
