/*
 * Passes a component's requests on to the object that carries it and to the scene, which keeps the
 * routines. Except for SetEnabled, what reaches for the object needs the component to be attached
 * already.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return m_object->transform();
}

void Component::SetActive(bool active) const {
    m_object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // In a constructor there is no object yet, so only the flag is kept.
    if (m_object) Scene::Instance().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_object->IsActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy()) return RoutineId::None;
    return Scene::Instance().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Scene::Instance().routines.Stop(id);
}

void Component::StopAllRoutines() {
    Scene::Instance().routines.StopWhere([this](const Component& owner) { return &owner == this; });
}

}  // namespace engine
