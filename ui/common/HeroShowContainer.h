#pragma once
// The hero showcase: the hero's own figure turning on a stand, drawn by a camera of its own into a
// picture that a window shows (`ShowIn`). One showcase serves every hero window of both modes; it
// is made from its template the first time a window asks (`Get`) and lives far below the world,
// on a layer no other camera draws, so neither an island nor a battle ever sees it.
//
//     auto* show = HeroShowContainer::Get();
//     show->ShowIn(*myRawImage);      // once, when the window is made
//     show->ShowHero(heroID);         // the figure named by the hero's showPrefabId
//     show->HideHero();               // when the window closes
//
// Only one figure stands at a time: showing another replaces it. While nothing stands, the camera
// is off and costs nothing.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

class HeroShowContainer : public engine::Component {
public:
    static constexpr const char* kTemplate = "prefab/UI/Common/HeroShowContainer";
    // The layer of the stand and the figure; the showcase camera draws this layer only.
    static constexpr int kLayer = 20;

    static engine::Ref<HeroShowContainer> Instance;
    // The showcase of the running game, made from its template the first time one is needed;
    // nullptr (logged) when the template is missing.
    static HeroShowContainer* Get();

    // The descendant "Container": the turning place the figure stands on.
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::GameObject> showCamera;

    // Puts the figure made from the template at `path` on the stand (scale 1, no offset, facing
    // the camera), replacing the one there. A missing template is logged and leaves the stand empty.
    bool ShowHero(std::string_view path);
    // The figure of the hero's showPrefabId; false (logged) for an unknown hero or item.
    bool ShowHero(int heroID);
    void HideHero();

    // The figure standing now, or nullptr; and the template it was made from ("" when none).
    engine::GameObject* CurrentModel() const;
    const std::string& CurrentPath() const { return currentPath_; }
    // The template path of the hero's showcase figure; "" for an unknown hero or item.
    static std::string ShowPath(int heroID);

    // `view` shows what the showcase camera sees (transparent where no figure or stand is).
    void ShowIn(engine::RawImage& view);

    void Deserialize(engine::FieldReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCameraOn(bool on);
    std::string currentPath_;
};
