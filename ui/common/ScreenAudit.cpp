#include "ui/common/ScreenAudit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "ui/common/Moment.h"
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
            else if (auto* g = dynamic_cast<engine::Graphic*>(c.get());
                     g && !dynamic_cast<engine::Text*>(g) && g->color.a * group.alpha >= 0.5f)
                NotePaint(go);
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
        // A label that fits its box can still be cut for the player where the box hangs over the
        // screen's edge (a corner label under an icon): what counts is where its glyphs land.
        engine::Rect ink;
        if (!InkRect(go, t, fit, ink)) return;
        if (ink.x < -1 || ink.y < -1 || ink.x + ink.width > screen.x + 1 || ink.y + ink.height > screen.y + 1)
            out.push_back("cut by the screen's edge: " + PathOf(go) + " \"" + t.text() + "\"");
        labels.push_back({&go, ink, paints.size(), t.text()});
    }

    // Everything opaque enough to hide a label, in drawing order (later draws on top).
    struct Paint {
        engine::GameObject* go;
        engine::Rect rect;
    };
    struct Label {
        engine::GameObject* go;
        engine::Rect ink;
        size_t paintsBefore;  // paints drawn under it
        std::string text;
    };
    std::vector<Paint> paints;
    std::vector<Label> labels;

    void NotePaint(engine::GameObject& go) {
        auto* rt = go.GetComponent<engine::RectTransform>();
        if (!rt) return;
        if (CoversScreen(go)) {
            // A dim or a page's backdrop: what lies under it is meant to be out of sight.
            labels.clear();
            paints.clear();
            return;
        }
        paints.push_back({&go, rt->ScreenRect()});
    }

    // A label under a picture of its own screen drawn after it (a bar that a tall screen's top
    // row slid onto) reads as cut. Only one canvas at a time: guides, tips and flying rewards
    // pass over labels on purpose and go again. What shares the label's parent is the label's
    // own widget (a count under its icon, a lock over a locked item's number) and is meant so,
    // unless a layout put it there (a list grown into its heading); so is a moment's burst,
    // which is gone within a second.
    void CheckCoveredLabels() {
        for (const Label& l : labels) {
            const float area = l.ink.width * l.ink.height;
            const engine::Transform* widget = l.go->transform().parent();
            if (area <= 0) continue;
            for (size_t k = l.paintsBefore; k < paints.size(); ++k) {
                const engine::Transform& p = paints[k].go->transform();
                if (widget && p.IsChildOf(*widget) && !LaidOutUnder(p, *widget)) continue;
                if (InBurst(p)) continue;
                const engine::Rect& r = paints[k].rect;
                const float w = std::min(l.ink.x + l.ink.width, r.x + r.width) - std::max(l.ink.x, r.x);
                const float h = std::min(l.ink.y + l.ink.height, r.y + r.height) - std::max(l.ink.y, r.y);
                if (w > 0 && h > 0 && w * h > 0.3f * area) {
                    out.push_back("covered: " + PathOf(*l.go) + " \"" + l.text + "\" by " + PathOf(*paints[k].go));
                    break;
                }
            }
        }
        paints.clear();
        labels.clear();
    }

    static bool LaidOutUnder(const engine::Transform& t, const engine::Transform& top) {
        for (const engine::Transform* a = t.parent(); a && a != &top; a = a->parent())
            if (a->gameObject().GetComponent<engine::LayoutGroup>()) return true;
        return false;
    }

    static bool InBurst(const engine::Transform& t) {
        for (const engine::Transform* a = &t; a; a = a->parent())
            if (a->gameObject().name() == Moment::kBurstName) return true;
        return false;
    }

    // Where the label's glyphs land on the screen (its box is often wider than its text).
    bool InkRect(const engine::GameObject& go, const engine::Text& t, const engine::Text::Fit& fit, engine::Rect& out) const {
        auto* rt = go.GetComponent<engine::RectTransform>();
        engine::TextRenderer& tr = engine::TextRenderer::Get();
        if (!rt || !tr.available() || go.GetComponentInParent<engine::ScrollRect>()) return false;
        const engine::Rect box = rt->ScreenRect();
        engine::TextStyle st = t.StyleAt(scale);
        st.pixelSize = std::max(1, static_cast<int>(std::lround(fit.fontSize * scale)));
        const engine::TextLayout layout = tr.Layout(fit.text, st, t.wrap ? box.width : 1e9f);
        const float w = layout.width + 2.0f * st.outlineWidth, h = layout.height;
        float x = box.x, y = box.y;
        switch (t.alignment) {
            case engine::TextAnchor::UpperCenter: case engine::TextAnchor::MiddleCenter: case engine::TextAnchor::LowerCenter:
                x += (box.width - w) / 2; break;
            case engine::TextAnchor::UpperRight: case engine::TextAnchor::MiddleRight: case engine::TextAnchor::LowerRight:
                x += box.width - w; break;
            default: break;
        }
        switch (t.alignment) {
            case engine::TextAnchor::MiddleLeft: case engine::TextAnchor::MiddleCenter: case engine::TextAnchor::MiddleRight:
                y += (box.height - h) / 2; break;
            case engine::TextAnchor::LowerLeft: case engine::TextAnchor::LowerCenter: case engine::TextAnchor::LowerRight:
                y += box.height - h; break;
            default: break;
        }
        out = {x, y, w, h};
        return true;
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
        walk.CheckCoveredLabels();
        return out;
    }
    for (engine::Canvas* c : roots) {
        walk.Visit(c->gameObject());
        walk.CheckCoveredLabels();
    }
    return out;
}

}  // namespace ScreenAudit
