#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

UISystem& UISystem::Install(World& world) { return world.GetOrAddSystem<UISystem>(); }

UISystem* UISystem::Current() { return World::HasCurrent() ? World::Current().GetSystem<UISystem>() : nullptr; }

void UISystem::Run(FramePhase phase, World& world) {
    if (phase == FramePhase::Input) {
        // Hits are tested against rectangles, so these must be up to date first.
        UpdateLayout(world);
        ProcessPointers(world);
    } else if (phase == FramePhase::Render) {
        cache_.Sweep();
        // Whatever ran since the input phase may have changed sizes or texts, so the layout is
        // made afresh before drawing.
        UpdateLayout(world);
        if (RenderSystem* rs = world.GetSystem<RenderSystem>(); rs && !rs->drawOnDemand) Draw(world, rs->frame());
    }
}

std::vector<Canvas*> UISystem::Canvases(World& world) const {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::Enabled())
        if (&c->gameObject().world() == &world && c->isRootCanvas()) out.push_back(c);
    // Back to front. Being stable, the sort leaves canvases of equal order in the sequence of
    // Canvas::Enabled, so they do not swap places between calls.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {

// Where an element sits, carried down the tree so each element is placed once per walk.
struct Place {
    RectTransform::Affine map;
    Rect local;  // in the frame `map` maps from
    float scale, screenH;
    Rect Screen() const {
        const Rect r = map.Apply(local);
        // Canvas y grows upwards and screen y downwards, so the top edge becomes the screen y.
        // With screenH 1000 and scale 2, a rectangle at y 100 with height 50 lands at 1000 - 150 *
        // 2 = 700.
        return {r.x * scale, screenH - (r.y + r.height) * scale, r.width * scale, r.height * scale};
    }
};

Place RootPlace(Canvas& c) {
    const Vec2 size = c.canvasSize();
    return {{}, {0, 0, size.x, size.y}, c.scaleFactor(), size.y * c.scaleFactor()};
}

// The child's placement; an element without a RectTransform takes its parent's.
Place ChildPlace(UISystem::NodeCache& cache, const Place& parent, GameObject& child) {
    const RectTransform* rt = cache.Get(child).rect;
    if (!rt) return parent;
    Place p = parent;
    // PlaceIn fills p.local and returns the map that goes with it; the two belong together.
    p.map = rt->PlaceIn(parent.map, parent.local, p.local);
    return p;
}

// Draws a subtree depth first: an object before its children, and earlier siblings before later
// ones, which therefore cover them.
struct DrawWalk {
    UISystem::NodeCache& cache;
    UIDrawContext& ctx;
    void Visit(GameObject& go, float alpha, const Place& place) {
        // Looking at the object's own flag is enough: the walk starts at a canvas active in the
        // hierarchy and does not go below an inactive object.
        if (!go.activeSelf()) return;
        const UISystem::NodeInfo& n = cache.Get(go);
        IntRect saved = ctx.painter.clip();
        // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 gives 0.25, or 0.5
        // if the inner one ignores its parents.
        for (CanvasGroup* g : n.groups)
            if (g->enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        if (n.mask && n.mask->enabled()) ctx.painter.PushClip(Painter::ToPixels(place.Screen()));
        // The children are visited even at alpha 0, since a group below that ignores its parents
        // can be visible again.
        if (alpha > 0) {
            for (Graphic* g : n.graphics) {
                if (!g->enabled() || g->isDestroyed()) continue;
                // Draw reads the colour from the graphic itself, so the tinted colour is put there
                // for the call and the base restored after it. Without that the tint would build
                // up frame by frame.
                Color base = g->color;
                // A control tints its target graphic by its state.
                for (Selectable* s : n.selectables)
                    if (s->targetGraphic.get() == g) {
                        const Color t = s->CurrentTint();
                        g->color = {base.r * t.r, base.g * t.g, base.b * t.b, base.a * t.a};
                    }
                ctx.alpha = alpha;
                g->Draw(ctx);
                g->color = base;
            }
        }
        for (const auto& child : go.transform().children()) Visit(*child, alpha, ChildPlace(cache, place, *child));
        // Undoes this object's mask before the next sibling is drawn.
        ctx.painter.SetClip(saved);
    }
};

// Follows the same order and the same mask and group rules as DrawWalk, but collects the objects
// under a point. The clip is passed by value, so it needs no restoring.
struct HitWalk {
    UISystem::NodeCache& cache;
    Vec2 p;
    std::vector<GameObject*>& hits;  // in draw order
    void Visit(GameObject& go, bool blocks, IntRect clip, const Place& place) {
        if (!go.activeSelf()) return;
        const UISystem::NodeInfo& n = cache.Get(go);
        for (CanvasGroup* g : n.groups)
            if (g->enabled()) blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        if (n.mask && n.mask->enabled()) {
            clip = clip.Intersect(Painter::ToPixels(place.Screen()));
            if (!clip.Contains(px, py)) return;  // nothing below can be hit
        }
        // Group blocking stops this object from being hit but not the walk, because a group
        // further down may ignore its parents.
        if (blocks && clip.Contains(px, py)) {
            bool target = false;
            // One enabled graphic that takes raycasts makes the whole object a target, and it is
            // listed once however many it has.
            for (Graphic* g : n.graphics) target = target || (g->enabled() && g->raycastTarget && !g->isDestroyed());
            if (target && place.Screen().Contains(p)) hits.push_back(&go);
        }
        for (const auto& child : go.transform().children()) Visit(*child, blocks, clip, ChildPlace(cache, place, *child));
    }
};

template <class H>
GameObject* HandlerObject(GameObject* go) {
    // Climbs from the hit object to the nearest one with an active handler, so a press on a label
    // inside a button reaches the button. Gives null when there is none up to the root.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

template <class H, class F>
void Send(GameObject* go, F&& call) {
    if (!go) return;
    // A handler may destroy or disable components, or change the list being walked. The targets
    // are therefore collected first, and each is checked again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.push_back(Ref<Component>(c.get()));
    for (const auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

}  // namespace

const UISystem::NodeInfo& UISystem::NodeCache::Get(const GameObject& go) {
    NodeInfo& n = nodes_[go.instanceId()];
    const auto& comps = go.components();
    bool same = n.snapshot.size() == comps.size();
    for (size_t i = 0; same && i < comps.size(); ++i) same = n.snapshot[i] == comps[i]->instanceId();
    n.used = generation_;
    if (same) return n;
    n = NodeInfo{};
    n.used = generation_;
    for (const auto& c : comps) {
        Component* comp = c.get();
        n.snapshot.push_back(comp->instanceId());
        if (auto* rt = dynamic_cast<RectTransform*>(comp)) { if (!n.rect) n.rect = rt; }
        else if (auto* g = dynamic_cast<Graphic*>(comp)) {
            n.graphics.push_back(g);
            if (auto* t = dynamic_cast<Text*>(g); t && !n.text) n.text = t;
        }
        else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) n.groups.push_back(cg);
        else if (auto* m = dynamic_cast<RectMask*>(comp)) { if (!n.mask) n.mask = m; }
        else if (auto* lg = dynamic_cast<LayoutGroup*>(comp)) { if (!n.group) n.group = lg; }
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp)) { if (!n.fitter) n.fitter = f; }
        else if (dynamic_cast<Canvas*>(comp)) n.canvas = true;
        if (auto* s = dynamic_cast<Selectable*>(comp)) n.selectables.push_back(s);
    }
    return n;
}

bool UISystem::NodeInfo::LaysOutChildren() const {
    // A fitter alone reads only its own text; with a group it reads the children through it.
    return group && group->enabled();
}

void UISystem::NodeCache::Sweep() {
    // Objects not seen for a while are gone or off screen; forget them.
    ++generation_;
    if (nodes_.size() < 256) return;
    // An entry last used in generation 10 survives the sweeps up to 12 and goes in 13. Small
    // caches are left alone by the line above.
    std::erase_if(nodes_, [&](const auto& kv) { return generation_ - kv.second.used > 2; });
}

void UISystem::Shutdown(World&) {
    pointers_.clear();
    focus_.reset();
    cache_.Clear();
    dirty_.clear();
    dirtyIds_.clear();
    textFitters_.clear();
}

void UISystem::QueueLayout(GameObject& root) {
    // A fitter sizing the element being laid out: its subtree is walked right after.
    if (&root == fitting_) return;
    if (dirtyIds_.insert(root.instanceId()).second) dirty_.push_back(Ref<GameObject>(root));
}

void UISystem::MarkLayoutDirty(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    // An inactive element is laid out when it is switched on (that is a change of the tree).
    if (!root->activeInHierarchy() || root->isDestroying()) return;
    // Up through every parent whose layout reads this element's size: its group places it by its
    // size, its fitter sizes the parent to that, and so on up.
    for (Transform* p = root->transform().parent(); p; p = p->parent()) {
        if (!cache_.Get(p->gameObject()).LaysOutChildren()) break;
        root = &p->gameObject();
    }
    QueueLayout(*root);
}

void UISystem::MarkPlacementDirty(RectTransform& rect) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy() || go.isDestroying()) return;
    Transform* p = go.transform().parent();
    if (!p) return;
    const NodeInfo& n = cache_.Get(p->gameObject());
    if (n.LaysOutChildren() && n.rect) MarkLayoutDirty(*n.rect);
}

void UISystem::WatchFitter(ContentSizeFitter& fitter, bool watch) {
    std::erase(textFitters_, &fitter);
    if (watch) textFitters_.push_back(&fitter);
}

void UISystem::OnTreeChanged(GameObject& object) {
    // The nearest element at or above the change: its layout (and whatever reads it) re-runs, which
    // takes in the objects placed, moved, switched or gone below it. Objects outside the UI have none.
    for (GameObject* g = &object; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
        const NodeInfo& n = cache_.Get(*g);
        if (n.rect) return MarkLayoutDirty(*n.rect);
        if (n.canvas) {
            if (g->activeInHierarchy()) QueueLayout(*g);
            return;
        }
    }
}

void UISystem::LayOut(GameObject& go) {
    if (!go.activeSelf()) return;
    ++layoutStats_.nodes;
    const NodeInfo& n = cache_.Get(go);
    if (n.fitter && n.fitter->enabled()) {
        fitting_ = &go;
        n.fitter->Fit();
        fitting_ = nullptr;
        ++layoutStats_.runs;
    }
    if (n.group && n.group->enabled()) {
        n.group->SetLayout();
        ++layoutStats_.runs;
    }
    for (const auto& child : go.transform().children()) LayOut(*child);
}

void UISystem::UpdateLayout(World& world) {
    // A new screen size (or new canvas settings) lays a whole canvas out again; so does a canvas
    // switched on, which forgets the size it was laid out at.
    for (Canvas* c : Canvas::Enabled()) {
        if (&c->gameObject().world() != &world) continue;
        const Vec2 size = c->canvasSize();
        if (size == c->laidOutAt_) continue;
        c->laidOutAt_ = size;
        if (RectTransform* rt = cache_.Get(c->gameObject()).rect) MarkLayoutDirty(*rt);
        else QueueLayout(c->gameObject());
    }
    for (ContentSizeFitter* f : textFitters_) {
        const NodeInfo& n = cache_.Get(f->gameObject());
        if (!n.group && n.text && n.rect && n.text->layoutKey() != f->fittedTo()) MarkLayoutDirty(*n.rect);
    }
    // Laying out moves and sizes elements, which marks the layout above them again; passes go on
    // until nothing moves (a fitter that reads children fitted after it needs a second one). What
    // has not settled within a few passes goes on next frame rather than holding this one up.
    for (int pass = 0; pass < 6 && !dirty_.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots = std::move(dirty_);
        dirty_.clear();
        dirtyIds_.clear();
        std::unordered_set<const GameObject*> queued;
        for (const auto& r : roots)
            if (GameObject* g = r.get()) queued.insert(g);
        for (const auto& r : roots) {
            GameObject* g = r.get();
            if (!g || !g->activeInHierarchy() || &g->world() != &world) continue;
            bool inside = false;  // laid out with a queued subtree above it
            for (Transform* p = g->transform().parent(); p && !inside; p = p->parent()) inside = queued.count(&p->gameObject()) > 0;
            if (inside) continue;
            ++layoutStats_.roots;
            LayOut(*g);
        }
    }
}

void UISystem::Draw(World& world, Surface& target) {
    Painter painter(target);
    for (Canvas* c : Canvases(world)) {
        UIDrawContext ctx{painter, c->scaleFactor(), 1};
        if (c->gameObject().activeInHierarchy()) DrawWalk{cache_, ctx}.Visit(c->gameObject(), 1, RootPlace(*c));
    }
}

std::vector<GameObject*> UISystem::RaycastAll(World& world, Vec2 screen) const {
    std::vector<GameObject*> out;
    const auto canvases = Canvases(world);
    // A starting clip far larger than a screen, with edges that still fit in an int.
    const IntRect everything{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<GameObject*> hits;
        if ((*it)->gameObject().activeInHierarchy()) HitWalk{cache_, screen, hits}.Visit((*it)->gameObject(), true, everything, RootPlace(**it));
        // Canvases are taken front to back and each one's hits reversed from draw order, so the
        // topmost object comes first in the result.
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

GameObject* UISystem::Raycast(World& world, Vec2 screen) const {
    const auto canvases = Canvases(world);
    const IntRect everything{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<GameObject*> hits;
        if ((*it)->gameObject().activeInHierarchy()) HitWalk{cache_, screen, hits}.Visit((*it)->gameObject(), true, everything, RootPlace(**it));
        // The last one drawn is on top, and a hit on this canvas hides those behind it.
        if (!hits.empty()) return hits.back();
    }
    return nullptr;
}

bool UISystem::IsPointerOverGameObject(int id) const {
    for (const auto& [pid, data] : pointers_)
        if ((id < 0 || pid == id) && data.pointerEnter) return true;
    return false;
}

const PointerEventData* UISystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void UISystem::SetFocus(InputField* field) {
    InputField* old = focus_.get();
    // Replaced before the old field is deactivated, so a ClearFocus for the old field during that
    // call finds a different focus and leaves the new one in place.
    focus_ = Ref<InputField>(field);
    if (old && old != field) old->DeactivateInputField();
    if (textInputHook) textInputHook(true);
}

void UISystem::ClearFocus(InputField* field) {
    // A field that has already lost the focus must not take it from its successor.
    if (focus_.get() != field) return;
    focus_.reset();
    if (textInputHook) textInputHook(false);
}

InputField* UISystem::focused() const { return focus_.get(); }

void UISystem::ProcessPointers(World& world) {
    const InputSystem* input = world.GetSystem<InputSystem>();
    if (!input) return;
    for (const Touch& t : input->touches()) {
        if (t.phase == TouchPhase::Began) {
            // The press lands where the finger went down; moves that came in the same frame are
            // taken below, as a drag from there.
            PointerEventData& e = pointers_[t.fingerId] = PointerEventData{};
            e.pointerId = t.fingerId;
            e.position = e.pressPosition = t.startPosition;
            GameObject* over = Raycast(world, t.startPosition);
            e.pointerEnter = Ref<GameObject>(over);
            // A press anywhere but on the focused field ends its edit.
            if (InputField* f = focused(); f && (!over || !over->transform().IsChildOf(f->transform())) &&
                                           over != &f->gameObject())
                f->DeactivateInputField();
            GameObject* press = HandlerObject<IPointerDownHandler>(over);
            Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
            if (!press) press = HandlerObject<IPointerClickHandler>(over);
            e.pointerPress = Ref<GameObject>(press);
            e.eligibleForClick = press != nullptr;
            e.pointerDrag = Ref<GameObject>(HandlerObject<IDragHandler>(over));
            if (t.position == t.startPosition) continue;
        }
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) continue;
        PointerEventData& e = it->second;
        e.delta = t.position - e.position;
        e.position = t.position;
        e.pointerEnter = Ref<GameObject>(Raycast(world, t.position));
        if (GameObject* drag = e.pointerDrag.get()) {
            if (!e.dragging && Vec2::Distance(e.position, e.pressPosition) >= dragThreshold) {
                e.dragging = true;
                Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                if (GameObject* press = e.pointerPress.get(); press && press != drag) {
                    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                    e.pointerPress.reset();
                    e.eligibleForClick = false;
                }
            }
            if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
                Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            GameObject* press = e.pointerPress.get();
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            if (t.phase == TouchPhase::Ended && press && e.eligibleForClick &&
                HandlerObject<IPointerClickHandler>(e.pointerEnter.get()) == press)
                Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
            if (e.dragging)
                if (GameObject* drag = e.pointerDrag.get()) Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
            pointers_.erase(it);
        }
    }
    // Pointers that vanished without an end (the input was reset) are dropped.
    std::erase_if(pointers_, [&](const auto& kv) { return !input->FindTouch(kv.first); });
}

}  // namespace engine
