/*
 * Keeps one stand holding a single hero model, and a camera that runs only while a model is up.
 * Get returns the registered stand or instantiates the template; Awake registers the component,
 * puts the stand on its layer and switches the camera off. Showing a hero by id resolves a
 * template path through the hero and item tables, then goes through ShowHero by path, which clears
 * the stand before it builds the new model. Container, showCamera and currentPath_ are the state
 * these steps share.
 */
#include "ui/common/HeroShowContainer.h"

#include "config/hero/HeroDataTools.h"
#include "config/items/GameItemTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

QF_REGISTER_COMPONENT(HeroShowContainer);

engine::Ref<HeroShowContainer> HeroShowContainer::Instance;

namespace {
// Recurses because the camera's mask is matched against each object's own layer; a child left on
// another layer would be missing from the picture.
void SetLayerBelow(engine::GameObject& go, int layer) {
    go.setLayer(layer);
    for (const auto& child : go.transform().children())
        if (child) SetLayerBelow(*child, layer);
}
}  // namespace

HeroShowContainer* HeroShowContainer::Get() {
    if (HeroShowContainer* s = Instance.get()) return s;
    engine::GameObject* go = engine::Instantiate(kTemplate);
    HeroShowContainer* s = go ? go->GetComponent<HeroShowContainer>() : nullptr;
    if (!s) engine::Log::Error(std::string("英雄展示台模板不存在: ") + kTemplate);
    return s;
}

void HeroShowContainer::Deserialize(engine::FieldReader& r) {
    r("Container", Container);
    r("showCamera", showCamera);
}

void HeroShowContainer::Awake() {
    Instance = engine::Ref<HeroShowContainer>(this);
    if (!Container) {
        // Templates name the place; a hand-made showcase finds it by the name it must carry.
        for (const auto& child : transform().children())
            if (child && child->name() == "Container") Container = engine::Ref<engine::GameObject>(child.get());
    }
    SetLayerBelow(gameObject(), kLayer);
    // With kLayer at 20 the mask is 1 << 20, a single bit.
    if (engine::GameObject* cam = showCamera.get())
        if (auto* c = cam->GetComponent<engine::Camera>()) c->cullingMask = 1 << kLayer;
    SetCameraOn(false);
}

void HeroShowContainer::OnDestroy() {
    // A second showcase being destroyed must not unregister the one in use, so only the registered
    // instance clears the reference.
    if (Instance.get() == this) Instance = {};
}

void HeroShowContainer::SetCameraOn(bool on) {
    if (engine::GameObject* cam = showCamera.get()) cam->SetActive(on);
}

engine::GameObject* HeroShowContainer::CurrentModel() const {
    engine::GameObject* holder = Container.get();
    if (!holder) return nullptr;
    // A figure marked for destruction can still be among the children, so it is skipped; otherwise
    // the old figure could be returned right after a swap.
    for (const auto& child : holder->transform().children())
        if (child && !child->isDestroying()) return child.get();
    return nullptr;
}

void HeroShowContainer::HideHero() {
    if (engine::GameObject* holder = Container.get())
        for (const auto& child : holder->transform().children())
            if (child) engine::Object::Destroy(*child);
    currentPath_.clear();
    SetCameraOn(false);
}

bool HeroShowContainer::ShowHero(std::string_view path) {
    // Clearing comes before the checks, so a failure below leaves an empty path and the camera
    // off.
    HideHero();
    engine::GameObject* holder = Container.get();
    if (!holder) {
        engine::Log::Error("英雄展示台没有 Container");
        return false;
    }
    engine::GameObject* model = engine::Instantiate(path, &holder->transform());
    if (!model) {
        engine::Log::Error("英雄展示模型不存在: " + std::string(path));
        return false;
    }
    model->transform().setLocalPosition({0, 0, 0});
    model->transform().setLocalRotation(engine::Quat::Identity());
    model->transform().setLocalScale(engine::Vec3::One());
    // The figure joins after Awake has set the stand's layers, so it needs its own pass.
    SetLayerBelow(*model, kLayer);
    currentPath_ = std::string(path);
    SetCameraOn(true);
    return true;
}

std::string HeroShowContainer::ShowPath(int heroID) {
    const HeroDataItem* hero = HeroDataTools::Instance().GetHeroDataItem(heroID);
    if (!hero) return {};
    const GameItem* item = GameItemTools::Instance().GetGameItemByID(hero->showPrefabId);
    return item ? item->prefabPath : std::string{};
}

bool HeroShowContainer::ShowHero(int heroID) {
    const std::string path = ShowPath(heroID);
    // An unknown hero, an unknown item and an item without a prefab path all arrive here as an
    // empty string. The old figure goes too, so the window doesn't keep showing the previous hero.
    if (path.empty()) {
        HideHero();
        engine::Log::Error("英雄没有展示模型: " + std::to_string(heroID));
        return false;
    }
    return ShowHero(path);
}

void HeroShowContainer::ShowIn(engine::RawImage& view) {
    engine::GameObject* cam = showCamera.get();
    view.sourceCamera = engine::Ref<engine::Camera>(cam ? cam->GetComponent<engine::Camera>() : nullptr);
}
