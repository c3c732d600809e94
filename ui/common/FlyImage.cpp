/*
 * Sends copies of a picture from a point on screen to a counter and reports each landing. Fly
 * finds the start and the picture, then FlyFrom builds a holder, turns both points into its units
 * and starts one delayed tween per piece. The tweens share one Flight, so the last landing knows
 * it is the last, runs onDone and destroys the holder. When nothing can fly, FinishAtOnce still
 * sets the counter and runs onDone.
 */
#include "ui/common/FlyImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "ui/common/CountUp.h"
#include "ui/common/UIShell.h"

namespace FlyImage {

namespace {

// The counter's bounce as a piece lands. Kept on the counter so that bounces overlapping from
// several flights all return to the counter's own scale.
class FlyBounce : public engine::Component {
public:
    void Kick() {
        engine::Transform& t = transform();
        // The scale is taken only at rest, and before the kill below ends the running tween. Taken
        // in mid-bounce at 1.1, it would become the new base, and the counter would grow with each
        // landing.
        if (!tween_.IsActive()) base_ = t.localScale();
        tween_.Kill();
        const engine::Vec3 base = base_;
        engine::Ref<engine::GameObject> go(&gameObject());
        tween_ = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&gameObject()), 1.18f, 1.0f, 0.16f,
                                               [go, base](const float& s) {
                                                   if (go) go->transform().setLocalScale(base * s);
                                               })
                     .SetEase(engine::Ease::OutQuad)
                     .SetUnscaled();
    }

protected:
    void OnDestroy() override { tween_.Kill(); }

private:
    engine::Vec3 base_{1, 1, 1};
    engine::TweenHandle tween_;
};

// Fast first, then slowing: halfway in time gives 0.75 of the way.
float FlyOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// Where the pieces are drawn: the shell's tips layer, or without a shell the target's canvas.
engine::RectTransform* HolderParent(engine::GameObject& to) {
    if (UIShell* shell = UIShell::Instance.get()) return &engine::RectOf(shell->Tips()->gameObject());
    auto* rt = to.GetComponent<engine::RectTransform>();
    engine::Canvas* c = rt ? rt->canvas() : nullptr;
    // Climbs out of nested canvases, because the holder stretches over its parent and should span
    // the root one. A broken chain gives null, and FlyFrom then finishes at once.
    while (c && !c->isRootCanvas()) {
        engine::Transform* up = c->transform().parent();
        auto* upRect = up ? up->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        c = upRect ? upRect->canvas() : nullptr;
    }
    return c ? &engine::RectOf(c->gameObject()) : nullptr;
}

void FinishAtOnce(const Options& o) {
    if (o.counter) {
        // Equal ends and no duration make CountUp write the end value without a tween.
        CountUp::Run(*o.counter, o.counterTo, o.counterTo, 0, o.format);
    }
    if (o.onDone) o.onDone();
}

// Held by each piece's completion callback. The options are copied in because the pieces land
// after FlyFrom has returned.
struct Flight {
    Options options;
    engine::Ref<engine::GameObject> target;
    int landed = 0;
};

}  // namespace

engine::GameObject* FlyFrom(engine::Vec2 fromScreen, engine::GameObject* to, const Options& options) {
    std::shared_ptr<engine::Texture> sprite = options.sprite;
    engine::RectTransform* parent = to ? HolderParent(*to) : nullptr;
    auto* toRect = to ? to->GetComponent<engine::RectTransform>() : nullptr;
    if (!to || !sprite || !parent || !toRect) {
        if (to && !sprite) engine::Log::Error("FlyImage: no picture to fly to " + to->name());
        FinishAtOnce(options);
        return nullptr;
    }
    engine::GameObject& holder = engine::GameObject::Create("FlyImage", &parent->transform());
    auto& hr = engine::RectOf(holder);
    hr.Stretch();
    hr.transform().SetAsLastSibling();
    const engine::Rect box = hr.rect();
    const engine::Vec2 size{box.width, box.height};
    auto local = [&hr, size](engine::Vec2 screen) {
        const engine::Vec2 f = hr.ScreenToNormalized(screen);
        return engine::Vec2{f.x * size.x, f.y * size.y};
    };
    const engine::Vec2 p0 = local(fromScreen), p1 = local(toRect->ScreenCenter());

    auto flight = std::make_shared<Flight>();
    flight->options = options;
    // At least one piece must fly: with none, no landing would run onDone or destroy the holder.
    flight->options.count = std::clamp(options.count, 1, kMaxPieces);
    flight->target = engine::Ref<engine::GameObject>(to);
    const Options& o = flight->options;
    const float burst = o.size * 1.3f;
    const float d = std::sqrt((p1 - p0).x * (p1 - p0).x + (p1 - p0).y * (p1 - p0).y);
    // A unit vector square to the path: for a path of (300, 400) it is (-0.8, 0.6). When start and
    // end nearly meet it is zero, which avoids dividing by almost nothing.
    const engine::Vec2 side = d > 1 ? engine::Vec2{-(p1 - p0).y, (p1 - p0).x} / d : engine::Vec2{0, 0};
    engine::Ref<engine::GameObject> holderRef(&holder);

    for (int i = 0; i < o.count; ++i) {
        engine::GameObject& piece = engine::GameObject::Create("FlyPiece", &holder.transform());
        auto& rt = engine::RectOf(piece);
        // Anchored at the holder's zero corner, so the positions worked out by `local` can be used
        // as they are.
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta({o.size, o.size});
        rt.setAnchoredPosition(p0);
        auto& img = piece.AddComponent<engine::Image>();
        img.sprite = sprite;
        img.preserveAspect = true;
        img.raycastTarget = false;
        // Hidden until its own tween first runs, so pieces still waiting for their turn do not lie
        // stacked at the start.
        piece.SetActive(false);

        // Out to a point of a ring round the start (golden-angle spaced, so a few pieces never
        // bunch), then along an arc into the counter, speeding up as it arrives.
        const float a = 0.6f + 2.3999632f * static_cast<float>(i);
        // Three distances in turn, 0.75, 1 and 1.25 of the burst: 70.2, 93.6 and 117 units for a
        // size of 72.
        const float reach = burst * (0.75f + 0.25f * static_cast<float>(i % 3));
        // A single piece has no ring to spread over, so it grows in place during the burst.
        const engine::Vec2 pb = o.count == 1 ? p0 : p0 + engine::Vec2{std::cos(a), std::sin(a)} * reach;
        // The control point lies beside the middle of the path, on alternating sides. For a
        // distance of 500 it is 110 units off, and the curve itself bends about half as far.
        const engine::Vec2 ctrl = (pb + p1) * 0.5f + side * (d * 0.22f * (i % 2 ? 1.0f : -1.0f));
        engine::Ref<engine::GameObject> pieceRef(&piece);
        engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&holder), 0.0f, 1.0f, o.seconds,
                                      [pieceRef, p0, pb, ctrl, p1](const float& u) {
                                          engine::GameObject* go = pieceRef.get();
                                          if (!go) return;
                                          if (!go->activeSelf()) go->SetActive(true);
                                          auto& r = engine::RectOf(*go);
                                          constexpr float kBurst = 0.3f;
                                          float s;
                                          if (u < kBurst) {
                                              const float t = FlyOutQuad(u / kBurst);
                                              r.setAnchoredPosition(p0 + (pb - p0) * t);
                                              s = 0.5f + 0.5f * t;
                                          } else {
                                              const float t = (u - kBurst) / (1 - kBurst);
                                              // Squaring the time gives the speeding up, and the
                                              // weights below always add up to 1. At u = 0.65, t
                                              // is 0.5 and e is 0.25, so pb, ctrl and p1 weigh
                                              // 0.5625, 0.375 and 0.0625, and the scale is 0.925.
                                              const float e = t * t;
                                              const float k = 1 - e;
                                              r.setAnchoredPosition(pb * (k * k) + ctrl * (2 * k * e) + p1 * (e * e));
                                              s = 1.0f - 0.3f * e;
                                          }
                                          go->transform().setLocalScale({s, s, 1});
                                      })
            .SetDelay(o.stagger * static_cast<float>(i))
            .SetUnscaled()
            .OnComplete([flight, pieceRef, holderRef] {
                if (pieceRef) engine::Object::Destroy(*pieceRef);
                Flight& f = *flight;
                const Options& op = f.options;
                ++f.landed;
                if (engine::GameObject* t = f.target.get()) {
                    FlyBounce* b = t->GetComponent<FlyBounce>();
                    (b ? *b : t->AddComponent<FlyBounce>()).Kick();
                }
                if (f.landed == 1) {
                    if (op.sound != SE::None) AudioMgr::Instance().PlaySE(op.sound);
                    // The count starts with the first landing and ends about 0.2 seconds after the
                    // last: five pieces 0.07 apart give 0.28 + 0.2 = 0.48 seconds.
                    if (op.counter)
                        CountUp::Run(*op.counter, op.counterFrom, op.counterTo,
                                     op.stagger * static_cast<float>(op.count - 1) + 0.2f, op.format);
                }
                if (op.onLand) op.onLand();
                if (f.landed == op.count) {
                    if (op.onDone) op.onDone();
                    if (holderRef) engine::Object::Destroy(*holderRef);
                }
            });
    }
    return &holder;
}

engine::GameObject* Fly(engine::GameObject* from, engine::GameObject* to, const Options& options) {
    auto* fromRect = from ? from->GetComponent<engine::RectTransform>() : nullptr;
    if (!fromRect) {
        FinishAtOnce(options);
        return nullptr;
    }
    Options o = options;
    // Filled in on a copy, leaving the caller's options alone; a picture given there wins over the
    // one on `from`.
    if (!o.sprite)
        if (auto* img = from->GetComponent<engine::Image>()) o.sprite = img->sprite;
    return FlyFrom(fromRect->ScreenCenter(), to, o);
}

}  // namespace FlyImage
