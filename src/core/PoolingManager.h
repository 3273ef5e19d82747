#pragma once

#include "core/Game.h"

namespace tibba {

/// Marks an object that the pools made.
class PooledObject : public Component {
public:
    explicit PooledObject(Template objectTemplate) : objectTemplate(std::move(objectTemplate)) {}

    const Template objectTemplate;
    /// Handed out and not yet recycled.
    bool Active = true;
};

/// Keeps every object it ever made, and hands an idle one out again in place of making another.
class PoolingManager : public Component {
public:
    /// Resets only activation, position and rotation: the rest is as the last user left it.
    static GameObject& Create(const Template& objectTemplate, Vec3 position = Vec3(0), Quat rotation = {});
    /// An object that the pools did not make is destroyed. None is ignored.
    static void Recycle(Ref<GameObject> object);
    /// Forgets every object; they stay in the scene.
    static void _NUKE();  // NOLINT(bugprone-reserved-identifier): the pools' long-standing name for this

protected:
    void Awake() override;

private:
    GameObject& Take(const Template& objectTemplate);

    std::vector<Ref<PooledObject>> m_PooledObjects;  // oldest first
};

}  // namespace tibba
