/*
 * Ties a scene object to its World, which is called on for creation, lookup, activation, component
 * registration and the object's end.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this) {
    setName(std::move(name));
}

GameObject::~GameObject() { world_->ForgetObject(*this); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return World::Current().Find(nameOrPath); }

void GameObject::SetActive(bool active) { world_->SetObjectActive(*this, active); }

Scene* GameObject::scene() const {
    // Only roots carry scene_, so climb to the topmost parent first.
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below empties the pointer. Owner and list are both set before the
    // World registers the component.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->RegisterComponent(c);
}

}  // namespace engine
