/*
 * Owns the hand of a step and decides in Follow, on each call, whether it shows and where. Setup
 * runs Init to create the hand, and ShowGuideStep marks it wanted. A target set by FollowControl
 * or FollowWorld passes through ScreenPointOfTarget, which rejects what can't be seen, and
 * ScreenToContainer, which turns pixels into canvas units for SetHandPosition. wanted_, aside_ and
 * the target's visibility together control the hand, so hiding it from outside without clearing
 * wanted_ lasts only until the next Follow. ClearGuide ends the step by dropping the hand and its
 * bubble.
 */
#include "tutorial/GuideStepBasse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "config/guide/GuideStepItem.h"
#include "framework/audio/AudioMgr.h"
#include "tutorial/GuideBase.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/GuideLayers.h"
#include "ui/common/UIShell.h"

GuideStepBasse::~GuideStepBasse() = default;

void GuideStepBasse::Setup(GuideBase& owner) {
    // Set before Init, so that a concrete step's Init can already use owner().
    owner_ = &owner;
    Init();
    if (!showGameObject) return;
    showGameObject->SetActive(false);
    // Parented again after Init, since an override may supply its own hand or change the
    // container; the position is then applied to whichever hand is there.
    if (guideContainer) showGameObject->transform().SetParent(&guideContainer->transform(), false);
    showGameObject->transform().setLocalScale({1, 1, 1});
    SetHandPosition(showPosition);
}

void GuideStepBasse::Init() {
    guideContainer = engine::Ref<engine::GameObject>(GuideLayers::Island());
    engine::Transform* parent = guideContainer ? &guideContainer->transform() : nullptr;
    if (engine::GameObject* hand = engine::Instantiate(kHandTemplate, parent)) showGameObject = engine::Ref<engine::GameObject>(hand);
}

void GuideStepBasse::ShowGuideStep() {
    if (!showGameObject) {
        engine::Log::Info("尚未设置初始话对象");
        return;
    }
    // Must be set before Follow, which returns at once while the hand is not wanted.
    wanted_ = true;
    showGameObject->SetActive(true);
    Follow();
    // A slow pulse, on unscaled time: the hero-skill guide freezes the fight.
    if (!pulse_.IsActive()) {
        engine::Transform& t = showGameObject->transform();
        // The pulse runs between the current scale and 0.85, so it has to start from full size.
        // Hiding leaves it running, and showing again does not stack a second one.
        t.setLocalScale({1, 1, 1});
        pulse_ = engine::Tweens::Scale(t, 0.85f, 0.45f)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::InOutSine)
                     .SetUnscaled()
                     .SetLink(engine::Ref<engine::Object>(showGameObject.get()));
    }
}

void GuideStepBasse::HideGuideStep() {
    if (!showGameObject) {
        engine::Log::Info("尚未设置初始话对象");
        return;
    }
    wanted_ = false;
    showGameObject->SetActive(false);
}

void GuideStepBasse::SetDialog(GuideDialog* d) { dialog = engine::Ref<GuideDialog>(d); }

void GuideStepBasse::ClearGuide() {
    // The pulse loops without end and drives the hand's transform, so it stops before the hand is
    // destroyed.
    pulse_.Kill();
    if (showGameObject) engine::Object::Destroy(*showGameObject);
    if (dialog) dialog->HideDialog();
    showGameObject = {};
    dialog = {};
}

void GuideStepBasse::SetHandPosition(engine::Vec3 pos) {
    showPosition = pos;
    if (!showGameObject) return;
    if (auto* rt = showGameObject->GetComponent<engine::RectTransform>()) rt->setAnchoredPosition({pos.x, pos.y});
}

void GuideStepBasse::FollowControl(engine::GameObject& control) {
    // Clears the old target and any slide first: a control and a world point are never followed
    // together.
    StopFollowing();
    followControl_ = engine::Ref<engine::GameObject>(&control);
    Follow();
}

void GuideStepBasse::FollowWorld(engine::Vec3 world, engine::Camera* camera) {
    StopFollowing();
    followWorld_ = true;
    world_ = world;
    camera_ = engine::Ref<engine::Camera>(camera);
    Follow();
}

void GuideStepBasse::SlideToWorld(engine::Vec3 world, engine::Camera* camera) {
    // Adds to the followed target instead of replacing it, so it must come after FollowControl or
    // FollowWorld, which both cancel a slide. The camera given here also becomes the one used for
    // a followed world point.
    slide_ = true;
    slideTo_ = world;
    slideT_ = 0;
    camera_ = engine::Ref<engine::Camera>(camera);
}

void GuideStepBasse::StopFollowing() {
    followControl_ = {};
    followWorld_ = false;
    slide_ = false;
}

engine::GameObject* GuideStepBasse::FindTarget(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go || !go->activeInHierarchy()) {
        engine::Log::Info("引导目标不存在或未显示：" + name);
        return nullptr;
    }
    return go;
}

engine::GameObject* GuideStepBasse::FindRowTarget(const GuideStepItem& row) {
    std::string_view names = row.target;
    while (!names.empty()) {
        // For "a|b" the first pass tries "a" and leaves "b"; the second finds no bar, tries "b"
        // and leaves nothing, which ends the loop. A name that exists but is inactive does not
        // stop the search.
        const size_t bar = names.find('|');
        const std::string name(names.substr(0, bar));
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy()) return go;
        names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
    }
    engine::Log::Info("引导目标不存在或未显示：" + row.target);
    return nullptr;
}

void GuideStepBasse::SayRow(const GuideStepItem& row, engine::Transform* parent) {
    if (!row.text.empty())
        if (GuideDialog* d = GuideDialog::ShowGuideDialog(row.text, parent)) {
            // A height of 0 in the row means the bubble keeps its own.
            if (row.height != 0) d->SetHeight(row.height);
            SetDialog(d);
        }
    if (!row.sound.empty()) AudioMgr::Instance().PlaySE(std::string_view(row.sound));
}

engine::Vec2 GuideStepBasse::ScreenToContainer(engine::Vec2 screen) const {
    // The guide container is stretched over its canvas: its centre is the hand's origin.
    auto* rt = guideContainer ? guideContainer->GetComponent<engine::RectTransform>() : nullptr;
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !canvas) return {};
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const engine::Vec2 c = rt->ScreenCenter();
    // Offsets from the centre, with y flipped to run up. At scale 2 and centre (500, 400), the
    // screen point (600, 300) becomes (50, 50). Rounding down keeps the hand on whole units.
    return {std::floor((screen.x - c.x) / scale), std::floor((c.y - screen.y) / scale)};
}

bool GuideStepBasse::ScreenPointOfTarget(engine::Vec2& out, bool withSlide) const {
    // Under an open window the target is out of reach (the dim swallows the touch): the hand and
    // its bubble wait for the window to close instead of pointing through it.
    if (UIShell* shell = UIShell::Instance.get()) {
        engine::GameObject* top = shell->TopWindow();
        // A target inside the top window is still reachable, so only targets outside it are
        // refused. A world point is refused under any open window.
        if (top && !(followControl_ && followControl_->transform().IsChildOf(top->transform()))) return false;
    }
    if (followControl_) {
        auto* rt = followControl_->GetComponent<engine::RectTransform>();
        if (!rt || !followControl_->activeInHierarchy()) return false;
        out = rt->ScreenCenter();
        // A control on a page slid off the screen is as good as gone.
        if (auto* box = guideContainer ? guideContainer->GetComponent<engine::RectTransform>() : nullptr)
            if (!box->ScreenRect().Contains(out)) return false;
    } else if (followWorld_) {
        engine::Camera* cam = camera_ ? camera_.get() : engine::Camera::main();
        if (!cam) return false;
        const engine::Vec3 s = cam->WorldToScreenPoint(world_);
        // A point behind the camera still projects to some x and y, which would put the hand in a
        // false place.
        if (s.z <= 0) return false;
        out = {s.x, s.y};
    } else {
        return false;
    }
    if (withSlide && slide_ && camera_) {
        const engine::Vec3 e = camera_->WorldToScreenPoint(slideTo_);
        // Clamping turns the ends of the slide into rests: from -0.3 to 0 the hand waits on the
        // start, and from 1 to 1.5 on the end. At 0.5 it is halfway between the two screen points.
        const float t = std::clamp(slideT_, 0.0f, 1.0f);
        out = {out.x + (e.x - out.x) * t, out.y + (e.y - out.y) * t};
    }
    return true;
}

bool GuideStepBasse::FollowedScreenPoint(engine::Vec2& out) const { return ScreenPointOfTarget(out, false); }

bool GuideStepBasse::TargetScreenRect(engine::Rect& out) const {
    engine::Vec2 p;
    if (!ScreenPointOfTarget(p)) return false;
    if (followControl_) {
        // The component exists here, because ScreenPointOfTarget has just returned true through
        // it. A slide does not move this rectangle.
        out = followControl_->GetComponent<engine::RectTransform>()->ScreenRect();
        return true;
    }
    // A world point has no size, so it gets a 120 pixel square around the hand's point, sliding
    // included: (300, 200) gives a corner at (240, 140).
    out = {p.x - 60, p.y - 60, 120, 120};
    return true;
}

void GuideStepBasse::Follow() {
    if (!showGameObject || !wanted_) return;
    // Progress counts calls, not elapsed time: 1/72 for each, so the carry from 0 to 1 takes 72
    // calls, or 1.2 seconds at 60 calls a second.
    if (slide_) {
        // Press, carry for a second, lift, rest: then again.
        slideT_ += 1.0f / 60.0f / 1.2f;
        if (slideT_ > 1.5f) slideT_ = -0.3f;
    }
    engine::Vec2 s;
    const bool targeted = followControl_ || followWorld_;
    // Checked before the target, so a visible target can't bring the hand back. The bubble is left
    // as it is.
    if (aside_) {
        if (showGameObject->activeSelf()) showGameObject->SetActive(false);
        return;
    }
    const bool seen = ScreenPointOfTarget(s);
    // A target that went away (its window closed, the other mode came up) takes the hand with it
    // until it is back: the hand never points at nothing.
    if (!targeted && !showGameObject->activeSelf()) showGameObject->SetActive(true);  // back from aside
    // Acts only on a change, which also brings the hand back after it stood aside over a visible
    // target.
    if (targeted && showGameObject->activeSelf() != seen) {
        showGameObject->SetActive(seen);
        // The bubble talks about the target: it goes and comes with the hand.
        if (dialog) dialog->gameObject().SetActive(seen);
    }
    // A hand without a target ends here too and keeps the position given to SetHandPosition.
    if (!seen) return;
    const engine::Vec2 local = ScreenToContainer(s);
    SetHandPosition({local.x, local.y, showPosition.z});
}

void GuideStepBasse::MakeHandClickable(std::function<void()> onTouch) {
    if (!showGameObject) return;
    if (auto* group = showGameObject->GetComponent<engine::CanvasGroup>()) {
        // The group has to accept touches, or the button inside it would never get one.
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (auto* b = showGameObject->GetComponentInChildren<engine::Button>(true))
        b->onClick.AddListener(engine::Action::Bind(this, "hand", std::move(onTouch)));
}
