/*
 * Reuses game objects instead of building new ones. Create asks the scene's manager for an idle
 * instance of the template, or a fresh one, and places it; Recycle switches it off for the next
 * Create. The PooledObject component ties an instance to its template and marks it as in use.
 */
#include "core/PoolingManager.h"

#include <algorithm>

#include "core/StaticField.h"

namespace tibba {

namespace {

Ref<PoolingManager>& Manager() {
    return StaticField([] { return Ref<PoolingManager>(); });
}

/// The scene's manager, also when it is asked for before it has woken.
PoolingManager& TheManager() {
    Ref<PoolingManager>& manager = Manager();
    if (!manager) manager = FindComponent<PoolingManager>();
    return *manager;
}

}  // namespace

void PoolingManager::Awake() {
    Manager() = this;
    Log::Info("Pooling Manager Awake");
}

GameObject& PoolingManager::Create(const Template& objectTemplate, Vec3 position, Quat rotation) {
    GameObject& object = TheManager().Take(objectTemplate);
    // Take has already switched a reused object on, so its old place holds until here.
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    return object;
}

GameObject& PoolingManager::Take(const Template& objectTemplate) {
    // An instance dies with whatever its user parented it to.
    std::erase(m_PooledObjects, nullptr);
    const auto idle = std::ranges::find_if(m_PooledObjects, [&](const Ref<PooledObject>& pooled) {
        return !pooled->Active && pooled->objectTemplate == objectTemplate;
    });
    if (idle == m_PooledObjects.end()) {
        GameObject& object = objectTemplate.Instantiate(&transform());
        // The template is stored with the instance, as later searches match on it.
        m_PooledObjects.emplace_back(object.AddComponent<PooledObject>(objectTemplate));
        return object;
    }
    PooledObject& pooled = **idle;
    pooled.Active = true;
    pooled.SetActive(true);
    return pooled.gameObject();
}

void PoolingManager::Recycle(Ref<GameObject> object) {
    if (!object) return;
    if (auto* pooled = object->GetComponent<PooledObject>()) {
        pooled->Active = false;
        object->SetActive(false);
    } else {
        // Objects that did not come from the pool have no such component and are destroyed.
        Destroy(object);
    }
}

void PoolingManager::_NUKE() {  // NOLINT(bugprone-reserved-identifier)
    // The list is emptied first. Only the components go, so Recycle will then destroy these
    // objects.
    for (const Ref<PooledObject>& pooled : std::exchange(TheManager().m_PooledObjects, {})) DestroyComponent(pooled);
}

}  // namespace tibba
