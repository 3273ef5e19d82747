/*
 * Carries components through waking, enabling, starting, per-frame calls and destruction. Refresh
 * compares a component's switches with its recorded state and makes the calls that are due;
 * enabled components wait in m_unstarted, then enter the per-phase lists, both keyed by a serial
 * that rises with age. RunFrame walks those lists, resumes routines along the way and destroys
 * last. DestroyLater only queues its request, which lets RunPhase go on using a component whose
 * own callback asked for destruction.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

Scene::Scene() : m_callOrder(Application::Config().callOrder), m_callShuffler(m_callOrder.seed) {}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_serial = ++m_lastSerial;
    return *(m_objects[m_lastSerial] = std::move(object));
}

void Scene::Adopt(Component& component) {
    component.m_serial = ++m_lastSerial;
    Refresh(component);
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> objects;
    objects.reserve(m_objects.size());
    for (const auto& [serial, object] : m_objects) objects.push_back(object.get());
    return objects;
}

void Scene::Assemble(const std::function<void()>& build) {
    ++m_assemblyDepth;
    Log::Guarded(build);
    if (--m_assemblyDepth > 0) return;
    // Taking the list first leaves m_sleepers empty for any assembly that an Awake starts in turn.
    std::vector<Ref<Component>> wakers = std::exchange(m_sleepers, {});
    Arrange(wakers);
    for (const Ref<Component>& waker : wakers) {
        if (waker) Refresh(*waker);
    }
}

void Scene::Arrange(std::vector<Ref<Component>>& wakers) {
    switch (m_callOrder.kind) {
        case CallOrder::Kind::Creation:
            break;
        case CallOrder::Kind::Reversed:
            std::ranges::reverse(wakers);
            break;
        case CallOrder::Kind::Shuffled:
            std::ranges::shuffle(wakers, m_callShuffler);
            break;
    }
}

void Scene::RefreshActivity(GameObject& object) {
    std::vector<Component*> affected;
    SpreadActivity(object, affected);
    if (!affected.empty() && !object.m_activeInHierarchy) {
        routines.StopWhere([](const Component& owner) { return !owner.gameObject().m_activeInHierarchy; });
    }
    // Called only after the whole subtree has its new state, so that no callback sees it half
    // switched.
    for (Component* component : affected) Refresh(*component);
}

void Scene::SpreadActivity(GameObject& object, std::vector<Component*>& affected) {
    const Transform* parent = object.transform().Parent();
    const bool active = object.m_active && (!parent || parent->gameObject().m_activeInHierarchy);
    // An unchanged state ends the descent, as nothing below can change either: an object switched
    // on under an inactive parent stays inactive, and so do its children.
    if (active == object.m_activeInHierarchy) return;
    object.m_activeInHierarchy = active;
    for (const auto& component : object.m_components) affected.push_back(component.get());
    for (const Transform* child : object.transform().Children()) SpreadActivity(child->gameObject(), affected);
}

void Scene::Refresh(Component& component) {
    if (!component.m_awake) {
        if (m_assemblyDepth > 0) return m_sleepers.push_back(component);
        if (!component.gameObject().m_activeInHierarchy) return;
        // Set before the call, like m_running below, so that a Refresh made from inside the
        // callback does not repeat it.
        component.m_awake = true;
        Log::Guarded([&] { component.Awake(); });
    }
    if (component.IsActiveAndEnabled() == component.m_running) return;
    component.m_running = !component.m_running;
    if (component.m_running) {
        List(component);
        Log::Guarded([&] { component.OnEnable(); });
    } else {
        Unlist(component);
        Log::Guarded([&] { component.OnDisable(); });
    }
}

void Scene::List(Component& component) {
    if (!component.m_started) {
        m_unstarted[component.m_serial] = &component;
        return;
    }
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase) {
        if (!component.m_idlePhases[phase]) m_phases[phase][component.m_serial] = &component;
    }
}

void Scene::Unlist(const Component& component) {
    m_unstarted.erase(component.m_serial);
    for (ComponentsByAge& phase : m_phases) phase.erase(component.m_serial);
}

void Scene::RunFrame() {
    constexpr double ROUNDING = 1e-6;
    RunStarts();
    m_unsteppedSeconds += Time::Delta();
    // With a step of 0.02, for example, 0.05 unstepped seconds give two steps and carry 0.01 over.
    // ROUNDING lets a sum that falls just short through rounding still count, so the remainder can
    // dip slightly below zero.
    while (m_unsteppedSeconds + ROUNDING >= Time::FIXED_STEP) {
        RunPhase(Component::FIXED_UPDATE, &Component::FixedUpdate);
        m_unsteppedSeconds -= Time::FIXED_STEP;
    }
    RunPhase(Component::UPDATE, &Component::Update);
    routines.ResumeDue();
    RunPhase(Component::ANIMATE, &Component::Animate);
    RunPhase(Component::LATE_UPDATE, &Component::LateUpdate);
    routines.ResumeAtEndOfFrame();
    DestroyDoomed();
}

void Scene::RunStarts() {
    while (!m_unstarted.empty()) {
        Component& component = *m_unstarted.extract(NextToStart()).mapped();
        component.m_started = true;
        // Listed before Start, so that a component which disables itself there is taken off the
        // phase lists again by Unlist.
        List(component);
        Log::Guarded([&] { component.Start(); });
    }
}

// One at a time, since a first-frame call may wake, start or destroy others.
Scene::ComponentsByAge::iterator Scene::NextToStart() {
    switch (m_callOrder.kind) {
        case CallOrder::Kind::Creation:
            break;
        case CallOrder::Kind::Reversed:
            return std::prev(m_unstarted.end());
        case CallOrder::Kind::Shuffled: {
            std::uniform_int_distribution<std::size_t> pick(0, m_unstarted.size() - 1);
            return std::next(m_unstarted.begin(), static_cast<std::ptrdiff_t>(pick(m_callShuffler)));
        }
    }
    return m_unstarted.begin();
}

void Scene::RunPhase(Component::Phase phase, void (Component::*call)()) {
    // Components enabled for the first time by an earlier phase get their Start before this phase
    // calls them.
    RunStarts();
    // Any call may change the list, so the way on is looked up by age each time.
    ComponentsByAge& list = m_phases[phase];
    for (auto next = list.begin(); next != list.end();) {
        Component& component = *next->second;
        Log::Guarded([&] { (component.*call)(); });
        if (component.m_idlePhases[phase]) list.erase(component.m_serial);
        // With serials 3, 5 and 9, a started component 7 enabled during the call of 5 comes next,
        // while a 4 has to wait for the next pass.
        next = list.upper_bound(component.m_serial);
    }
}

void Scene::NotifyPause(bool paused) {
    Notify(&Component::OnApplicationPause, paused);
}

void Scene::NotifyFocus(bool focused) {
    Notify(&Component::OnApplicationFocus, focused);
}

void Scene::Notify(void (Component::*call)(bool), bool value) {
    // Collected first, since a callback may add objects or components; keying by serial makes the
    // calls go by age across objects.
    ComponentsByAge listeners;
    for (const auto& [serial, object] : m_objects) {
        for (const auto& component : object->m_components) {
            if (component->m_running) listeners[component->m_serial] = component.get();
        }
    }
    for (const auto& listener : listeners) {
        Log::Guarded([&] { (listener.second->*call)(value); });
    }
}

std::vector<Ref<GameObject>> Scene::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& [serial, object] : m_objects) {
        if (!object->transform().Parent()) roots.emplace_back(*object);
    }
    return roots;
}

void Scene::Unload() {
    m_doomedObjects = Roots();
    std::erase_if(m_doomedObjects, [](const Ref<GameObject>& root) {
        return std::ranges::any_of(root->SelfAndDescendants(), &GameObject::m_survivesLoad);
    });
    DestroyDoomed();
}

void Scene::Clear() {
    while (!m_objects.empty()) {
        m_doomedObjects = Roots();
        DestroyDoomed();
    }
}

void Scene::DestroyDoomed() {
    // Last calls may doom more, so both queues are emptied by exchange and checked again.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(m_doomedObjects, {}));
    }
    routines.Sweep();
}

void Scene::DestroyNow(const std::vector<Ref<GameObject>>& roots) {
    // Nothing is freed before everything has had its last call, in which it may still use its neighbours.
    for (const Ref<GameObject>& root : roots) {
        if (root) root->SetActive(false);
    }
    for (const Ref<GameObject>& root : roots) {
        if (!root) continue;
        for (const GameObject* object : root->SelfAndDescendants()) {
            // Indexed, with the size read anew each time, because OnDestroy may add components and
            // would invalidate iterators.
            for (std::size_t i = 0; i < object->m_components.size(); ++i) SayFarewell(*object->m_components[i]);
        }
    }
    for (const Ref<GameObject>& root : roots) {
        if (!root) continue;
        // Repeated because a last call may have switched the root on again; routines of inactive
        // owners are stopped here, then freed before their objects.
        root->SetActive(false);
        routines.Sweep();
        // Otherwise the parent would keep a pointer to a freed child.
        root->transform().Detach();
        for (const GameObject* object : root->SelfAndDescendants()) m_objects.extract(object->m_serial);
    }
}

void Scene::DestroyNow(Component& component) {
    component.SetEnabled(false);
    SayFarewell(component);
    // The entries refer to this component, so they go before it is freed, as do its raw pointers
    // in the lists.
    component.StopAllRoutines();
    routines.Sweep();
    Unlist(component);
    std::erase_if(component.gameObject().m_components, [&](const auto& other) { return other.get() == &component; });
}

void Scene::SayFarewell(Component& component) {
    // Clearing the flag as it is tested gives OnDestroy at most once per waking, and none to a
    // component that never woke.
    if (std::exchange(component.m_awake, false)) Log::Guarded([&] { component.OnDestroy(); });
}

}  // namespace engine
