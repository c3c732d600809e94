#pragma once
// One part of a guide: a pointing hand (and sometimes a text bubble) over what the player should
// touch next. The hand follows its target every frame, so it stays on a control while pages
// slide or a world object while the camera moves. A step is built in two phases (construct, then
// Setup) because its set-up calls the concrete step's Init.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class GuideBase;
class GuideDialog;
struct GuideStepItem;

class GuideStepBasse : public engine::Trackable {
public:
    static constexpr const char* kHandTemplate = "prefab/UI/Guide/hand_click";

    virtual ~GuideStepBasse();

    int guideID = 1;
    engine::Ref<engine::GameObject> showGameObject;
    engine::Vec3 showPosition;
    engine::Ref<engine::GameObject> guideContainer;
    engine::Ref<GuideDialog> dialog;

    // Runs Init, then puts the hand (hidden) under its container.
    void Setup(GuideBase& owner);

    virtual void Init();
    virtual void ShowGuideStep();
    virtual void HideGuideStep();
    virtual void ClickEffect() {}
    virtual void SetDialog(GuideDialog* d);
    void ClearGuide();

    // The hand's anchored position in its container (canvas units from the container's centre).
    void SetHandPosition(engine::Vec3 pos);
    // Points the hand at a control's centre and keeps it there.
    void FollowControl(engine::GameObject& control);
    // Points the hand at a world position seen through `camera` (none: the main camera).
    void FollowWorld(engine::Vec3 world, engine::Camera* camera = nullptr);
    // The hand slides from the followed target to `world` and starts again (a drag to show).
    void SlideToWorld(engine::Vec3 world, engine::Camera* camera);
    void StopFollowing();
    // Finds the one active control of that name; nullptr (logged) when there is none, so the
    // guide can skip itself instead of pointing at nothing.
    static engine::GameObject* FindTarget(const std::string& name);
    // The first shown of a row's target names ("a|b"); nullptr (logged) when none is.
    static engine::GameObject* FindRowTarget(const GuideStepItem& row);
    // A row's bubble (when it has a text, under `parent` or the island layer) and its sound.
    void SayRow(const GuideStepItem& row, engine::Transform* parent = nullptr);
    engine::GameObject* followed() const { return followControl_.get(); }
    bool handShown() const { return showGameObject && showGameObject->activeSelf(); }

    // Where the followed target is on screen, ignoring any slide (where a drag should start).
    bool FollowedScreenPoint(engine::Vec2& out) const;
    // Re-places the hand on its target (once a frame, from the guide).
    void Follow();
    // The hand (not its bubble) stays out of sight while `aside` holds, e.g. while the player
    // drags over what it points at.
    void StepAside(bool aside) { aside_ = aside; }
    // Screen rectangle of what the hand points at, for the mask's hole; false when none.
    bool TargetScreenRect(engine::Rect& out) const;

protected:
    // The hand takes touches itself and calls `onTouch` (the guides that advance by a touch on it).
    void MakeHandClickable(std::function<void()> onTouch);
    GuideBase* owner() const { return owner_; }
    // Canvas units of the container for a screen point (pixels, y down).
    engine::Vec2 ScreenToContainer(engine::Vec2 screen) const;

private:
    bool ScreenPointOfTarget(engine::Vec2& out, bool withSlide = true) const;
    GuideBase* owner_ = nullptr;
    engine::Ref<engine::GameObject> followControl_;
    bool followWorld_ = false;
    engine::Vec3 world_;
    engine::Ref<engine::Camera> camera_;
    bool wanted_ = false;
    bool aside_ = false;
    bool slide_ = false;
    engine::Vec3 slideTo_;
    float slideT_ = 0;
    engine::TweenHandle pulse_;
};
