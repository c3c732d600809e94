#pragma once
// A virtual camera rig: a body that rides a CameraPath at `pathPosition` (plus `pathOffset`, in
// world axes) and an aim that looks at `lookAt` plus `trackedObjectOffset`, with a lens field of
// view. After LateUpdate it writes the pose to `output`'s transform (its own object when unset)
// and hands the field of view to the lens applier, which whoever owns the real camera installs
// (the renderer's camera is not known here). Every value can be tweened; the Tween* helpers
// return handles bound to this rig.
// Template settings: "path", "lookAt", "output" (object paths), "pathPosition", "pathOffset",
// "trackedObjectOffset", "fieldOfView".
#include <functional>

#include "engine/camera/CameraPath.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class VirtualCamera : public Component {
public:
    VirtualCamera() { EnableUpdate(); }
    Ref<CameraPath> path;
    Ref<GameObject> lookAt;
    Ref<GameObject> output;
    float pathPosition = 0;
    Vec3 pathOffset{};
    Vec3 trackedObjectOffset{};
    float fieldOfView = 60;

    using LensApplier = std::function<void(GameObject& cameraObject, float fieldOfView)>;
    // Installed once (for example by the game at start-up): puts the field of view on a camera.
    static void SetLensApplier(LensApplier applier);

    // Where the body would stand and where it would look, now.
    Vec3 BodyPosition() const;
    Quat AimRotation(Vec3 from) const;
    // Writes the pose and the lens to the output now (also done every frame after LateUpdate).
    void Apply();

    TweenHandle TweenPathPosition(float to, float duration);
    TweenHandle TweenPathOffset(Vec3 to, float duration);
    TweenHandle TweenTrackedOffsetY(float to, float duration);
    TweenHandle TweenTrackedOffsetZ(float to, float duration);
    TweenHandle TweenFieldOfView(float to, float duration);

    void Deserialize(FieldReader& reader) override;

protected:
    void LateUpdate() override { Apply(); }

private:
    TweenHandle TweenFloat(float VirtualCamera::*field, float to, float duration);
    static LensApplier& Applier();
};

}  // namespace engine
