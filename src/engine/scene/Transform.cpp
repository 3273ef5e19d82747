/*
 * Stores each pose relative to the parent and derives world values by walking up the hierarchy.
 * World setters convert their input into the parent's frame and pass it to the local setters,
 * which mark the cached matrices of the subtree as stale; LocalToWorld recomputes them when next
 * read.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A scale of zero has no inverse; what is under it is left at zero.
Vec3 Divided(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

Vec3 ToLocalPoint(const Transform* frame, Vec3 point) {
    if (!frame) return point;
    // The parents are undone first, then this frame's position, rotation and scale. For an
    // unrotated root frame at x 10 with scale 2, world x 16 gives (16 - 10) / 2 = 3.
    const Vec3 offset = ToLocalPoint(frame->Parent(), point) - frame->LocalPosition();
    return Divided(glm::inverse(frame->LocalRotation()) * offset, frame->LocalScale());
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent && parent->IsSelfOrDescendantOf(*this)) throw std::logic_error("An object cannot be its own ancestor");
    if (keepWorldPose) {
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = Scale();
        // The world pose has to be read before this call and written back after it, since both
        // conversions depend on m_parent. A world scale of 2 under a parent of scale 4 becomes a
        // local 0.5.
        SetParent(parent, false);
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Divided(scale, parent->Scale()) : scale);
        return;
    }
    Detach();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    Invalidate();
    OnParentChanged();
    Scene::Instance().RefreshActivity(gameObject());
}

void Transform::Detach() {
    if (m_parent) std::erase(std::exchange(m_parent, nullptr)->m_children, this);
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The erased entry no longer counts, so with three siblings the index is clamped to 2, which
    // is the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
}

bool Transform::IsSelfOrDescendantOf(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsSelfOrDescendantOf(ancestor));
}

void Transform::SetLocalPosition(Vec3 position) {
    m_position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    m_rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vec3 Transform::Scale() const {
    return m_parent ? m_parent->Scale() * m_scale : m_scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(ToLocalPoint(m_parent, position));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Quat turn, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) return SetLocalRotation(m_rotation * turn);
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 target) {
    if (target != Position()) SetRotation(LookRotation(target - Position()));
}

Mat4 Transform::LocalMatrix() const {
    return Compose(m_position, m_rotation, m_scale);
}

const Mat4& Transform::LocalToWorld() const {
    if (m_stale) {
        // The parent is brought up to date first, so a fresh transform has no stale ancestor.
        // Invalidate relies on this when it stops at one that is already stale.
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        m_stale = false;
    }
    return m_localToWorld;
}

void Transform::Invalidate() {
    // Whatever lies under a stale transform is stale already.
    if (std::exchange(m_stale, true)) return;
    for (Transform* child : m_children) child->Invalidate();
}

}  // namespace engine
