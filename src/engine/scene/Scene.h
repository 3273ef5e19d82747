#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/Store.h"
#include "engine/scene/CallOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

/// Owns every object and runs their components' life cycle. For the engine only.
class Scene : public Store<Scene> {
public:
    Scene();

    RoutineRunner routines;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Adopt(Component& component);
    std::vector<GameObject*> Objects() const;

    /// Components made by `build` wake when the outermost such call returns.
    void Assemble(const std::function<void()>& build);
    /// Follows up a change of the object's switch or parent.
    void RefreshActivity(GameObject& object);
    /// Wakes, enables or disables the component, as its switches now say.
    void Refresh(Component& component);

    void DestroyLater(Ref<GameObject> object) { m_doomedObjects.push_back(object); }
    void DestroyLater(Ref<Component> component) { m_doomedComponents.push_back(component); }
    /// Destroys what does not survive a load.
    void Unload();
    void Clear();

    /// From the first-frame calls to destruction.
    void RunFrame();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    using ComponentsByAge = std::map<std::uint64_t, Component*>;

    static void SpreadActivity(GameObject& object, std::vector<Component*>& affected);
    void List(Component& component);
    void Unlist(const Component& component);
    void RunStarts();
    /// In the order that the application asks for.
    void Arrange(std::vector<Ref<Component>>& wakers);
    ComponentsByAge::iterator NextToStart();
    void RunPhase(Component::Phase phase, void (Component::*call)());
    void Notify(void (Component::*call)(bool), bool value);

    std::vector<Ref<GameObject>> Roots() const;
    void DestroyDoomed();
    void DestroyNow(const std::vector<Ref<GameObject>>& roots);
    void DestroyNow(Component& component);
    static void SayFarewell(Component& component);

    std::map<std::uint64_t, std::unique_ptr<GameObject>> m_objects;
    ComponentsByAge m_unstarted;
    std::array<ComponentsByAge, Component::PHASE_COUNT> m_phases;
    std::vector<Ref<Component>> m_sleepers;
    std::vector<Ref<GameObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    std::uint64_t m_lastSerial = 0;
    CallOrder m_callOrder;
    std::mt19937_64 m_callShuffler;
    int m_assemblyDepth = 0;
    double m_unsteppedSeconds = 0;
};

}  // namespace engine
