#pragma once
// The stage camera: steers the scene's virtual camera rig (dolly path position and offset, the
// aim's tracked-object offset, the lens) through the moves of a stage: start, block placing,
// holding a block, the boss challenge and the boss island's hit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class VirtualCamera;
class Camera;
}

class CameraCtl : public engine::Component {
public:
    static engine::Ref<CameraCtl> Instance;

    engine::Ref<engine::VirtualCamera> virtualCamera;
    std::vector<engine::TweenHandle> cameraTweens;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiCamera;
    float initTOOYPos = 0, initTOOZPos = 0, initFOV = 60;

    float startCameraPos = 0;
    float puzzleCameraPos = 3;
    float rushCameraPos = 4, rushCameraTime = 1, rushTOOy = 3, rushFOV = 60;
    float hitCameraPos = 5, fightPos = 6, hitCameraTime = 0.1f;
    float hitTOOz = -10, hitTOOzTime = 2;
    float hitTOOy = 0, hitTOOyTime = 0;
    engine::Vec3 pazzleCamPos{-20, 20, 20};
    float pazzleCamMoveTime = 0.7f;

    void MoveCameraToStart(bool isLartge);
    void MoveCameraToPuzzle(float time, engine::Action finish, bool isLowest);
    void MoveCameraToRush();
    void MoveCameraToHit();
    void ChangeToPazzleCameraPos();
    void ChangeToNormalCameraPos();

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The running hold / release offset tween; a new one replaces it instead of fighting it.
    engine::TweenHandle offsetTween_;
    bool recorded_ = false;
};
