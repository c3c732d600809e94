#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the ordered list of
// its children. Every GameObject has exactly one; the transform owns the children's objects.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q;
        Touch();
    }
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::Euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }

    // The pose queries are noexcept: they are called all over the frame, and in the browser build a
    // call that might throw, made where something must be destroyed, goes through a JS trampoline.
    Vec3 position() const noexcept;
    void setPosition(Vec3 world);
    Quat rotation() const noexcept;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const noexcept;

    Vec3 TransformPoint(Vec3 local) const noexcept;
    Vec3 InverseTransformPoint(Vec3 world) const noexcept;
    Vec3 TransformDirection(Vec3 local) const noexcept { return rotation() * local; }
    Vec3 forward() const noexcept { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());
    void Translate(Vec3 delta) { setLocalPosition(localPosition_ + delta); }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Moves this object under `parent` (nullptr: a root of the parent's scene, or its own scene).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // By name, or by a "/"-separated path of names below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }

    // Every change of a transform (its own values or its parent) takes a new stamp from one
    // counter, so whatever is derived from the world pose (a collider's world box) can be kept
    // until this transform or one above it moves.
    static uint64_t lastChange() { return lastChange_; }
    bool UnchangedSince(uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > stamp) return false;
        return true;
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    uint64_t changedAt_ = 0;
    static inline uint64_t lastChange_ = 0;
    void Touch() { changedAt_ = ++lastChange_; }
};

}  // namespace engine
