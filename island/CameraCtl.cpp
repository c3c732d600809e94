/*
 * Moves the stage's virtual camera between set positions for the start, the puzzle, the rush and
 * the hit, and pulls it back while a block is held. Awake records the rig's aim offset and lens,
 * and MoveCameraToStart restores them, so the rig must be set before Awake. Path, aim and lens
 * tweens collect in cameraTweens until the next start kills them. The hold offset has its own
 * tween, so it can run beside a path move.
 */
#include "island/CameraCtl.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

QF_REGISTER_COMPONENT(CameraCtl);

engine::Ref<CameraCtl> CameraCtl::Instance;

void CameraCtl::Deserialize(engine::FieldReader& r) {
    r("virtualCamera", virtualCamera);
    r("startCameraPos", startCameraPos); r("puzzleCameraPos", puzzleCameraPos);
    r("rushCameraPos", rushCameraPos); r("rushCameraTime", rushCameraTime); r("rushTOOy", rushTOOy); r("rushFOV", rushFOV);
    r("hitCameraPos", hitCameraPos); r("fightPos", fightPos); r("hitCameraTime", hitCameraTime);
    r("hitTOOz", hitTOOz); r("hitTOOzTime", hitTOOzTime); r("hitTOOy", hitTOOy); r("hitTOOyTime", hitTOOyTime);
    r("pazzleCamPos", pazzleCamPos); r("pazzleCamMoveTime", pazzleCamMoveTime);
}

void CameraCtl::Awake() {
    Instance = engine::Ref<CameraCtl>(this);
    mainCamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    engine::World& world = gameObject().world();
    world.ForEachRoot([&](engine::GameObject& root) {
        // The first camera found is kept. A tagged root without a camera leaves the reference
        // empty, and the search goes on.
        if (uiCamera) return;
        if (root.CompareTag("UICamera")) uiCamera = engine::Ref<engine::Camera>(root.GetComponentInChildren<engine::Camera>(true));
    });
    // The rig hands its lens to the camera it drives.
    engine::VirtualCamera::SetLensApplier([](engine::GameObject& cameraObject, float fov) {
        if (auto* cam = cameraObject.GetComponent<engine::Camera>()) cam->fieldOfView = fov;
    });
    if (engine::VirtualCamera* v = virtualCamera.get()) {
        initTOOYPos = v->trackedObjectOffset.y;
        initTOOZPos = v->trackedObjectOffset.z;
        initFOV = v->fieldOfView;
        recorded_ = true;
    } else {
        engine::Log::Error("舞台相机没有虚拟相机");
    }
}

void CameraCtl::OnDestroy() {
    // If another CameraCtl has taken over Instance in the meantime, it stays registered.
    if (Instance.get() == this || !Instance) Instance.reset();
}

void CameraCtl::MoveCameraToStart(bool isLartge) {
    // Tweens are killed before the values are written, or one still running would overwrite the
    // start pose.
    for (auto& t : cameraTweens) t.Kill();
    cameraTweens.clear();
    offsetTween_.Kill();
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) return;
    v->pathPosition = startCameraPos;
    // A stage left while a block was held would otherwise start pulled back.
    v->pathOffset = engine::Vec3::Zero();
    v->trackedObjectOffset.y = initTOOYPos;
    v->trackedObjectOffset.z = initTOOZPos;
    v->fieldOfView = isLartge ? 36.0f : initFOV;
    v->Apply();
}

void CameraCtl::MoveCameraToPuzzle(float time, engine::Action finish, bool) {
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) {
        // Without a rig the callback still runs, at once, so whoever waits for the move can go on.
        finish();
        return;
    }
    cameraTweens.push_back(v->TweenPathPosition(puzzleCameraPos, time).OnComplete(finish));
}

void CameraCtl::MoveCameraToRush() {
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) return;
    // The three tweens share one duration, so path, aim and lens arrive together.
    cameraTweens.push_back(v->TweenPathPosition(rushCameraPos, rushCameraTime));
    cameraTweens.push_back(v->TweenTrackedOffsetY(rushTOOy, rushCameraTime));
    cameraTweens.push_back(v->TweenFieldOfView(rushFOV, rushCameraTime));
}

void CameraCtl::MoveCameraToHit() {
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) return;
    // A cut, then a glide: with the defaults the camera jumps to 5 and moves to 6 in 0.1 seconds.
    v->pathPosition = hitCameraPos;
    cameraTweens.push_back(v->TweenPathPosition(fightPos, hitCameraTime));
    cameraTweens.push_back(v->TweenTrackedOffsetZ(hitTOOz, hitTOOzTime));
    // A time of zero or less, as in the default, sets the height at once instead of starting a
    // tween.
    if (hitTOOyTime <= 0) v->trackedObjectOffset.y = hitTOOy;
    else cameraTweens.push_back(v->TweenTrackedOffsetY(hitTOOy, hitTOOyTime));
}

void CameraCtl::ChangeToPazzleCameraPos() {
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) return;
    offsetTween_.Kill();
    // The pull-back starts from zero even if a release was still under way.
    v->pathOffset = engine::Vec3::Zero();
    offsetTween_ = v->TweenPathOffset(pazzleCamPos, pazzleCamMoveTime);
}

void CameraCtl::ChangeToNormalCameraPos() {
    engine::VirtualCamera* v = virtualCamera.get();
    if (!v) return;
    offsetTween_.Kill();
    // The mirror of the hold: the way back starts from the full offset, even if the hold tween was
    // cut short.
    v->pathOffset = pazzleCamPos;
    offsetTween_ = v->TweenPathOffset(engine::Vec3::Zero(), pazzleCamMoveTime);
}
