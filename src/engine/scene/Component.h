#pragma once

#include <bitset>
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;

/// A behaviour on a scene object, made by GameObject::AddComponent. Its constructor runs before it is attached, so work
/// that touches the scene belongs in Awake or Start.
///
/// One frame is: input and widget events; posted completions; Start; FixedUpdate; Update; routines that are due;
/// Animate; LateUpdate; end-of-frame routines; destruction; drawing. Within a phase, older components come first.
class Component : public Object {
public:
    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;

    /// Switches the whole object; short for gameObject().SetActive.
    void SetActive(bool active) const;
    /// Switches this component alone. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsActiveAndEnabled() const;
    /// Higher for a younger component.
    std::uint64_t Serial() const { return m_serial; }

    /// Runs the routine at once up to its first wait. It stops when this object is deactivated or destroyed, and does
    /// not start on an inactive one. A routine that is stopped while it runs goes on to its next wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active. The whole scene or template exists and is wired by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Scene;
    friend class GameObject;

    enum Phase { FIXED_UPDATE, UPDATE, ANIMATE, LATE_UPDATE, PHASE_COUNT };

    // Override these freely. The defaults take the component off the phase's list, so that idle ones cost nothing.
    virtual void FixedUpdate() { m_idlePhases.set(FIXED_UPDATE); }
    virtual void Update() { m_idlePhases.set(UPDATE); }
    virtual void Animate() { m_idlePhases.set(ANIMATE); }
    virtual void LateUpdate() { m_idlePhases.set(LATE_UPDATE); }

    GameObject* m_object = nullptr;
    std::uint64_t m_serial = 0;
    std::bitset<PHASE_COUNT> m_idlePhases;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;  // between OnEnable and OnDisable
    bool m_started = false;
};

}  // namespace engine
