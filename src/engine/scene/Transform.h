#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

/// An object's place in the world and in the hierarchy. Values are in world space unless they say Local.
class Transform : public Component {
public:
    Transform* Parent() const { return m_parent; }
    /// Becomes the last child of `parent`, or a root for null.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws std::out_of_range.
    Transform& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// Later siblings are drawn over earlier ones on the canvas. The index is clamped.
    void SetSiblingIndex(int index);
    bool IsSelfOrDescendantOf(const Transform& ancestor) const;

    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalScale() const { return m_scale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Quat turn, Space space = Space::Self);
    void LookAt(Vec3 target);

    Mat4 LocalMatrix() const;
    const Mat4& LocalToWorld() const;

private:
    friend class Scene;

    virtual void OnParentChanged() {}
    void Detach();
    void Invalidate();

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_position{0};
    Quat m_rotation;
    Vec3 m_scale{1};
    mutable Mat4 m_localToWorld;
    mutable bool m_stale = true;
};

}  // namespace engine
