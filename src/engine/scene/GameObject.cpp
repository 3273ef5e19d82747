/*
 * Builds scene objects and hands them to the Scene, which owns them and carries out activation and
 * destruction. An object is given its transform and parent before the scene adopts it, and a
 * component is tied to its object before the scene hears of it.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

void Collect(GameObject& object, std::vector<GameObject*>& found) {
    found.push_back(&object);
    for (const Transform* child : object.transform().Children()) Collect(child->gameObject(), found);
}

}  // namespace

Layer LayerNamed(std::string_view name) {
    if (name == "Default") return Layer::Default;
    return name == "UI" ? Layer::UI : Layer::Invalid;
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name(std::move(name)), m_transform(transform.get()) {
    // A transform has no life cycle of its own, so it skips the scene's lists.
    Component& component = *m_components.emplace_back(std::move(transform));
    // Being started and idle in all phases, the transform has no frame calls to wait for.
    component.m_object = this;
    component.m_started = true;
    component.m_idlePhases.set();
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<Transform>()));
    object->transform().SetParent(parent, false);
    return Scene::Instance().Adopt(std::move(object));
}

GameObject& GameObject::CreateWidget(std::string name, Transform* parent, const Placement& placement) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<RectTransform>()));
    // Set before rectTransform() is called below, which throws without it.
    object->m_isWidget = true;
    object->layer = Layer::UI;
    object->transform().SetParent(parent, false);
    object->rectTransform().SetPlacement(placement);
    return Scene::Instance().Adopt(std::move(object));
}

// The flag vouches for the unchecked cast, so it may be set only on an object whose transform is a
// RectTransform.
RectTransform& GameObject::rectTransform() const {
    if (!m_isWidget) throw std::logic_error("'" + name + "' is not a widget");
    return static_cast<RectTransform&>(*m_transform);
}

// Does nothing when the switch already stands that way. The state in the hierarchy is left to the
// scene.
void GameObject::SetActive(bool active) {
    if (std::exchange(m_active, active) != active) Scene::Instance().RefreshActivity(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    // Must precede Adopt, which may wake the component, and Awake may ask for its object. The
    // reference stays good even if Awake adds more components, since the vector holds pointers.
    attached.m_object = this;
    Scene::Instance().Adopt(attached);
    return attached;
}

// The object itself is not tested. A child's whole subtree is searched before its next sibling, so
// a deep match under the first child wins over the second child.
GameObject* GameObject::Find(std::string_view descendantName) const {
    for (const Transform* child : m_transform->Children()) {
        GameObject& object = child->gameObject();
        if (GameObject* found = object.name == descendantName ? &object : object.Find(descendantName)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::SelfAndDescendants() {
    std::vector<GameObject*> found;
    Collect(*this, found);
    return found;
}

void Destroy(Ref<GameObject> object) {
    Scene::Instance().DestroyLater(object);
}

void DestroyComponent(Ref<Component> component) {
    Scene::Instance().DestroyLater(component);
}

void KeepAcrossScenes(GameObject& object) {
    object.m_survivesLoad = true;
}

std::vector<GameObject*> AllObjects() {
    return Scene::Instance().Objects();
}

}  // namespace engine
