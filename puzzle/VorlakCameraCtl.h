#pragma once
// The puzzle mode's cameras: the board camera, the battle camera and the hero showcase camera.
// With `useRenderTextures` the board and battle cameras draw into textures that the stage screen
// shows side by side; without, the board camera draws straight to the screen while a stage is up.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class Texture; class Camera; }

class VorlakCameraCtl : public engine::Component {
public:
    static engine::Ref<VorlakCameraCtl> Instance;

    engine::Ref<engine::GameObject> MainCamera, UICamera, SceneCamera, HeroShowCamera;
    engine::Ref<engine::GameObject> CameraLookAt;  // the board camera aims here at creation
    std::shared_ptr<engine::Texture> puzzleRenderTexture, fightSceneRenderTexture;
    float _cameraSize = 1;
    bool useRenderTextures = false;

    float CameraSize() const { return _cameraSize; }
    void InitCamera();
    void ShowStageCamera();
    void ShowHeroCamera();
    void ResetStageFightCamera();
    float xOffset() const;
    engine::Camera* PuzzleCamera() const;

    // The size of the puzzle picture: the screen width and a 1080:1920 height.
    static void RenderTextureSize(int screenW, int& w, int& h);
    // How far a screen press is moved up to meet the centred 1080:1920 puzzle picture.
    static float VerticalShift(int screenW, int screenH);

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClearStage();
};
