#pragma once
// A named scene object: active flag, layer, tag, one Transform and an ordered list of components.
// Scene objects are created through the World (GameObject::Create) and owned by their parent or
// their scene; code that keeps one across frames keeps a Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class Scene;
struct TemplateSource;

class GameObject final : public Object {
public:
    // A new active object at the root of the world's active scene (or under `parent`).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name (or "/"-path from a root) in any loaded scene.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The scene whose tree holds this object (the root's scene).
    Scene* scene() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Component::ApplyDefaultUpdates(ref);
        Attach(std::move(component));
        return ref;
    }
    // Adds an already constructed component (the template loader's path). The per-frame default
    // follows the pointer's static type: a shared_ptr<Component> (what the registry hands out, the
    // default already applied) adds nothing.
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& AddComponent(std::shared_ptr<T> component) {
        T& ref = *component;
        Component::ApplyDefaultUpdates(ref);
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : transform_.children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Where this object was instantiated from, so that copies can be made from the same data.
    const std::shared_ptr<const TemplateSource>& source() const { return source_; }
    void setSource(std::shared_ptr<const TemplateSource> source) { source_ = std::move(source); }

    // Use Create(); public only for make_shared.
    GameObject(World& world, std::string name);

private:
    friend class World;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy_) {
            auto mine = GetComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
        }
        for (const auto& child : transform_.children()) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);

    World* world_;
    Transform transform_;
    Scene* scene_ = nullptr;  // set on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until placed in a scene
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::vector<std::shared_ptr<Component>> components_;
    std::shared_ptr<const TemplateSource> source_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
