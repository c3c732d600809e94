/*
 * Switches between the puzzle, hero and fight scene cameras and computes the layout offsets for a
 * 1080 by 1920 design. With useRenderTextures set, the puzzle and fight cameras draw into textures
 * created in Awake. Otherwise the puzzle camera draws directly and stays inactive until
 * ShowStageCamera, and ClearStage hides it again.
 */
#include "puzzle/VorlakCameraCtl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"

QF_REGISTER_COMPONENT(VorlakCameraCtl);

using engine::GameObject;
using engine::Ref;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

Ref<VorlakCameraCtl> VorlakCameraCtl::Instance;

void VorlakCameraCtl::Deserialize(engine::FieldReader& r) {
    r("MainCamera", MainCamera); r("UICamera", UICamera); r("SceneCamera", SceneCamera); r("HeroShowCamera", HeroShowCamera);
    r("CameraLookAt", CameraLookAt);
    r("_cameraSize", _cameraSize); r("useRenderTextures", useRenderTextures);
}

void VorlakCameraCtl::Awake() {
    Instance = Ref<VorlakCameraCtl>(this);
    if (auto* cam = MainCamera.get())
        if (auto* target = CameraLookAt.get()) cam->transform().LookAt(target->transform().position());
    // Runs while the puzzle camera is still active; without render textures it is switched off
    // just below.
    InitCamera();
    if (!useRenderTextures)
        if (auto* cam = MainCamera.get()) cam->SetActive(false);  // shown when a stage starts
}

void VorlakCameraCtl::OnEnable() { EventCenter::Instance().AddListener(EventKey::ClearStage, this, &VorlakCameraCtl::OnClearStage); }
void VorlakCameraCtl::OnDestroy() {
    // Another controller that has since taken over Instance is left in place.
    if (Instance.get() == this || !Instance) Instance.reset();
}

void VorlakCameraCtl::OnClearStage() {
    if (!useRenderTextures)
        if (auto* cam = MainCamera.get()) cam->SetActive(false);
}

// Height follows from width alone at 9:16, with the fraction cut off: 540 gives 960, and 500 gives
// 888.
void VorlakCameraCtl::RenderTextureSize(int screenW, int& w, int& h) {
    w = screenW;
    h = static_cast<int>(static_cast<double>(screenW) / 1080.0 * 1920.0);
}

// Half the height beyond 9:16, negated: 540 by 960 gives 0, and 540 by 1160 gives -100. A screen
// shorter than 9:16 gives a positive shift.
float VorlakCameraCtl::VerticalShift(int screenW, int screenH) {
    return -0.5f * (static_cast<float>(screenH) - static_cast<float>(screenW) / 1080.0f * 1920.0f);
}

void VorlakCameraCtl::InitCamera() {
    if (!useRenderTextures) return;
    int sw = 540, sh = 960;
    if (engine::World::HasCurrent())
        if (auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>()) { sw = rs->screenWidth(); sh = rs->screenHeight(); }
    (void)sh;
    int w = 0, h = 0;
    RenderTextureSize(sw, w, h);
    // A screen without a usable width gets no textures, and the cameras keep their current
    // targets.
    if (w <= 0 || h <= 0) return;
    puzzleRenderTexture = engine::Texture::CreateRenderTexture(w, h);
    fightSceneRenderTexture = engine::Texture::CreateRenderTexture(w, h);
    if (auto* go = MainCamera.get())
        if (auto* cam = go->GetComponent<engine::Camera>()) { cam->targetTexture.reset(); cam->targetTexture = puzzleRenderTexture; }
    if (auto* go = SceneCamera.get())
        if (auto* cam = go->GetComponent<engine::Camera>()) { cam->targetTexture.reset(); cam->targetTexture = fightSceneRenderTexture; }
}

// Undoes ShowHeroCamera; an unset camera reference is skipped, so the other one still switches.
void VorlakCameraCtl::ShowStageCamera() {
    if (auto* go = HeroShowCamera.get()) go->SetActive(false);
    if (auto* go = MainCamera.get()) go->SetActive(true);
}

void VorlakCameraCtl::ShowHeroCamera() {
    if (auto* go = HeroShowCamera.get()) go->SetActive(true);
    if (auto* go = MainCamera.get()) go->SetActive(false);
}

void VorlakCameraCtl::ResetStageFightCamera() {
    if (auto* go = SceneCamera.get()) {
        // Off and on again, so the camera ends active even if it was inactive before.
        go->SetActive(false);
        go->SetActive(true);
    }
}

float VorlakCameraCtl::xOffset() const {
    // Guards the division below.
    if (_cameraSize == 0) return 0;
    int sw = 540, sh = 960;
    if (engine::World::HasCurrent())
        if (auto* rs = engine::World::Current().GetSystem<engine::RenderSystem>()) { sw = rs->screenWidth(); sh = rs->screenHeight(); }
    // A quarter of the height beyond 9:16, divided by _cameraSize: 540 by 1160 with size 5 gives
    // 200 / 5 * 0.25 = 10. The fallback size of 540 by 960 gives 0.
    return (static_cast<float>(sh) - static_cast<float>(sw) / 1080.0f * 1920.0f) / _cameraSize * 0.25f;
}

// Null when MainCamera is unset or its object has no Camera component, so callers must check.
engine::Camera* VorlakCameraCtl::PuzzleCamera() const {
    GameObject* go = MainCamera.get();
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}
