/*
 * Stacks the marked windows, dims what lies under the top one and plays their opening and closing
 * motions. Open and Close change a window's state and start its fade; Reconcile, run each frame
 * and as a visible window starts to close, reads that state from ShellWindow::All() and sets
 * parent, order, dim and the list of open windows. The scale-in starts there too, once per
 * showing, through the entered flag. A closing window keeps its layer but drops out of the list,
 * so the one below becomes the top at once.
 */
#include "ui/common/UIShell.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/WindowMotion.h"
#include "ui/common/ShellWindow.h"

QF_REGISTER_COMPONENT(UIShell);

namespace {
// Windows opened and closed below the screens move the same way as the screens' own.
const bool kMotionSet = [] {
    // Runs during static initialisation; the callbacks go to static methods, so no shell has to
    // exist yet.
    net::quillfen::WindowMotion::Set({[](engine::GameObject& w) { UIShell::Open(w); },
                                      [](engine::GameObject& w, bool destroy) { UIShell::Close(w, destroy); }});
    return true;
}();
}  // namespace

engine::Ref<UIShell> UIShell::Instance;

UIShell* UIShell::Get() {
    if (UIShell* s = Instance.get()) return s;
    engine::GameObject* go = engine::Instantiate(kTemplate);
    UIShell* s = go ? go->GetComponent<UIShell>() : nullptr;
    if (!s) engine::Log::Error(std::string("界面外壳模板不存在: ") + kTemplate);
    return s;
}

bool UIShell::AnyWindowOpen() {
    // Reads Instance instead of calling Get, so asking does not create a shell.
    const UIShell* s = Instance.get();
    return s && s->HasOpenWindow();
}

void UIShell::Deserialize(engine::FieldReader& r) {
    r("windowLayer", windowLayer);
    r("tipsLayer", tipsLayer);
    r("guideLayer", guideLayer);
    r("dim", dim);
}

void UIShell::Awake() {
    Instance = engine::Ref<UIShell>(this);
    // Late, after every screen's own LateUpdate, so what opened this frame is placed before drawing.
    EnableUpdate(1000);
    if (dim) dim->SetActive(false);
    // A nested canvas draws inside its root's order; the tips' own order counts only once they
    // stand at the root. They must read above every guide (hand, mask, bubble), which draw above
    // this shell.
    if (tipsLayer && tipsLayer->GetComponent<engine::Canvas>()) tipsLayer->transform().SetParent(nullptr, false);
}

void UIShell::OnDestroy() {
    // Another shell may have taken Instance since; only its present holder clears it.
    if (Instance.get() == this) Instance = {};
    // Lifted out of the shell, the tips would outlive it.
    if (tipsLayer && tipsLayer->transform().parent() == nullptr) engine::Object::Destroy(*tipsLayer);
}

void UIShell::LateUpdate() { Reconcile(); }

engine::Transform* UIShell::Windows() { return windowLayer ? &windowLayer->transform() : &transform(); }
engine::Transform* UIShell::Tips() { return tipsLayer ? &tipsLayer->transform() : &transform(); }
engine::Transform* UIShell::Guides() { return guideLayer ? &guideLayer->transform() : &transform(); }

void UIShell::AdoptGuideContainer(engine::GameObject& container) { container.transform().SetParent(Guides(), false); }

engine::GameObject* UIShell::TopWindow() const {
    // Entries date from the last Reconcile, and a window destroyed since then leaves an empty
    // reference to skip.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (it->get()) return it->get();
    return nullptr;
}

namespace {
void Enter(ShellWindow& w) {
    w.entered = true;
    engine::Transform& t = w.transform();
    // Leftover tweens would fight over the scale. OutBack runs past 1 before settling there, and
    // unscaled time keeps it moving while game time is stopped.
    engine::Tweens::KillAll(w.gameObject());
    t.setLocalScale({UIShell::kOpenFromScale, UIShell::kOpenFromScale, 1});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, UIShell::kOpenSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
}
}  // namespace

void UIShell::Reconcile() {
    std::vector<ShellWindow*> shown;
    std::vector<engine::Ref<engine::GameObject>> orphans;
    for (const engine::Ref<ShellWindow>& ref : ShellWindow::All()) {
        ShellWindow* w = ref.get();
        if (!w || &w->gameObject().world() != &gameObject().world()) continue;
        engine::GameObject& go = w->gameObject();
        engine::Transform* layer = w->layer == ShellWindow::Layer::Tip ? Tips() : Windows();
        const bool lifted = go.transform().parent() == layer;
        engine::GameObject* home = w->home.get();
        // A window made without a parent has no home either; as long as it stands outside the
        // layer it is left alone.
        if (!home) {
            // Its owner is gone: so is the window.
            if (lifted) orphans.emplace_back(&go);
            continue;
        }
        const bool homeIsShell = &home->transform() == layer;
        // A lifted window no longer hides with its owner, so the home's visibility is asked for
        // separately. A window made directly in its layer needs only its own active flag and is
        // not moved back.
        const bool wanted = go.activeSelf() && (homeIsShell || home->activeInHierarchy());
        if (wanted && !lifted) go.transform().SetParent(layer, false);
        else if (!wanted && lifted && !homeIsShell) go.transform().SetParent(&home->transform(), false);
        if (wanted && w->layer == ShellWindow::Layer::Window && !w->closing) shown.push_back(w);
    }
    // Destroying waits until the walk is over, because OnDestroy erases from the very list being
    // walked.
    for (auto& o : orphans)
        if (o) engine::Object::Destroy(*o);

    // With A stamped 1 and B stamped 2, reopening A stamps it 3 and the order becomes B, A.
    std::stable_sort(shown.begin(), shown.end(), [](ShellWindow* a, ShellWindow* b) { return a->openedAt < b->openedAt; });
    open_.clear();
    for (ShellWindow* w : shown) {
        w->transform().SetAsLastSibling();
        open_.emplace_back(&w->gameObject());
        if (!w->entered) Enter(*w);
    }
    if (dim) {
        dim->SetActive(!shown.empty());
        if (!shown.empty()) {
            // For windows A and B the loop leaves A, B; the dim goes last, then B again, giving A,
            // dim, B.
            dim->transform().SetAsLastSibling();
            shown.back()->transform().SetAsLastSibling();
        }
    }
}

namespace {
// Input back on and fully opaque: the state of a window that is not fading.
void Settle(engine::GameObject& window) {
    if (auto* c = window.GetComponent<engine::CanvasGroup>()) {
        c->alpha = 1;
        c->interactable = true;
        c->blocksRaycasts = true;
    }
}
}  // namespace

bool UIShell::IsShown(const engine::GameObject& window) {
    if (!window.activeInHierarchy() || window.isDestroying()) return false;
    const auto* marker = window.GetComponent<ShellWindow>();
    return !marker || !marker->closing;
}

void UIShell::Open(engine::GameObject& window) {
    auto* marker = window.GetComponent<ShellWindow>();
    // A fading window is still active, so SetActive(true) would not fire OnEnable. Killing the
    // fade first keeps its end from hiding the window; Restack then clears both flags and
    // Reconcile replays the opening.
    if (marker && marker->closing && window.activeSelf()) {
        engine::Tweens::KillAll(window);
        Settle(window);
        marker->Restack();
        if (UIShell* shell = Instance.get()) shell->Reconcile();
        return;
    }
    window.SetActive(true);
}

void UIShell::Close(engine::GameObject& window, bool destroy) {
    auto* marker = window.GetComponent<ShellWindow>();
    if (marker && marker->closing) return;  // already on its way out
    if (!window.activeInHierarchy()) {
        // Nothing on screen to fade.
        if (destroy) engine::Object::Destroy(window);
        else window.SetActive(false);
        return;
    }
    auto* group = window.GetComponent<engine::CanvasGroup>();
    if (!group) group = &window.AddComponent<engine::CanvasGroup>();
    // Closed at once for the player: what lies below takes input while this one fades.
    group->interactable = false;
    group->blocksRaycasts = false;
    if (marker) marker->closing = true;
    if (UIShell* shell = Instance.get()) shell->Reconcile();
    engine::Ref<engine::GameObject> target(&window);
    engine::Ref<engine::CanvasGroup> g(group);
    // Stops an opening still running; the fade then begins at the current alpha.
    engine::Tweens::KillAll(window);
    engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&window), group->alpha, 0.0f, kCloseSeconds,
                                  [g](const float& a) {
                                      if (auto* c = g.get()) c->alpha = a;
                                  })
        .SetUnscaled()
        .OnComplete([target, destroy] {
            engine::GameObject* go = target.get();
            if (!go) return;
            // Reset before hiding, or the next opening would show a transparent window that takes
            // no input. The closing flag stays set until OnEnable restacks the window.
            Settle(*go);
            if (destroy) engine::Object::Destroy(*go);
            else go->SetActive(false);
        });
}
