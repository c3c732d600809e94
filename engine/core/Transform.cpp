/*
 * Places an object in the tree and converts between its local values and world space. Only local
 * values are stored: world reads recurse through the parents on demand, so their cost grows with
 * depth, and world setters convert back to local before calling Touch. Sibling order lives in the
 * parent's child list, or in a list the world supplies for roots, and changes of parent are handed
 * to the world.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vec3 Transform::position() const noexcept {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}
Quat Transform::rotation() const noexcept {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
void Transform::setRotation(Quat world) {
    // World rotation is parent * local, so the parent's inverse must be multiplied on the left to
    // solve for local.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
    Touch();
}
// Multiplies scales per axis and ignores rotation, so it is approximate when a child is turned
// under an unevenly scaled parent.
Vec3 Transform::lossyScale() const noexcept {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}
Vec3 Transform::TransformPoint(Vec3 local) const noexcept {
    // Scale, then rotate, then translate. With scale 2, no rotation and position (5,0,0), the
    // point (1,0,0) becomes (7,0,0) in the parent's space.
    const Vec3 p = localRotation_ * Vec3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}
// Undoes TransformPoint in reverse, starting at the outermost ancestor.
Vec3 Transform::InverseTransformPoint(Vec3 world) const noexcept {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    // An axis flattened to zero scale cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safe = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : 0.0f; };
    return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y), safe(unrotated.z, localScale_.z)};
}
void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    setRotation(Quat::LookRotation(worldTarget - position(), up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse parenting to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::GetChild(int index) const {
    // A negative index turns into a huge size_t, so at() throws for it as for one past the end.
    return children_.at(static_cast<size_t>(index))->transform();
}

// Descends one name per "/" part; an empty path returns this transform. The first child with a
// matching name is taken without backtracking, so a later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name() == part) { next = &child->transform(); break; }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_->world().SiblingsOfRoot(*owner_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : owner_->world().SiblingsOfRoot(*owner_);
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == owner_; });
    if (it == list.end()) return;
    // This copy keeps the object owned while it is out of the list.
    auto self = *it;
    owner_->world().TouchStructure();
    list.erase(it);
    // Clamped after the erase, against the shortened list: in a list of three, index 10 becomes 2,
    // the last place, and negatives go first.
    const size_t at = std::min<size_t>(static_cast<size_t>(std::max(index, 0)), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    if (parent_) owner_->world().NotifyTree(parent_->gameObject());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // a cycle would orphan the subtree
    owner_->world().Reparent(*owner_, parent, worldPositionStays);
}

}  // namespace engine
