#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"

namespace engine {

/// Models on the UI layer are measured in canvas units and drawn among the widgets.
enum class Layer { Invalid = -1, Default, UI };
Layer LayerNamed(std::string_view name);

/// A named node of the scene that carries components. The scene owns it: keep a Ref, and remove it with Destroy.
class GameObject : public Object {
public:
    static GameObject& Create(std::string name = {}, Transform* parent = nullptr);
    /// An object with a RectTransform.
    static GameObject& CreateWidget(std::string name, Transform* parent, const Placement& placement);
    ~GameObject() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    Transform& transform() const { return *m_transform; }
    /// Throws when the object is not a widget.
    RectTransform& rectTransform() const;
    bool IsWidget() const { return m_isWidget; }
    /// The template this object was made from, if any.
    const Template& Source() const { return m_source; }

    void SetActive(bool active);
    /// The object's own switch.
    bool IsActive() const { return m_active; }
    /// It and all its ancestors are active.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    /// On an active object the component wakes before this returns, unless a scene or template is being built.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        if (T* own = GetComponent<T>()) return own;
        return m_transform->Parent() ? m_transform->Parent()->gameObject().GetComponentInParents<T>() : nullptr;
    }
    /// On this object or its descendants, depth first, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : m_transform->Children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> found;
        for (const GameObject* object : SelfAndDescendants()) {
            if (T* match = object->GetComponent<T>()) found.push_back(match);
        }
        return found;
    }

    /// The first descendant of that name, depth first, active or not; or null.
    GameObject* Find(std::string_view descendantName) const;
    std::vector<GameObject*> SelfAndDescendants();

private:
    friend class Scene;
    friend class Template;
    friend void KeepAcrossScenes(GameObject& object);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    Component& Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Template m_source;
    std::uint64_t m_serial = 0;
    bool m_isWidget = false;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_survivesLoad = false;
};

/// Removes the object with its descendants, or the one component, at the end of the frame. None is ignored.
void Destroy(Ref<GameObject> object);
void DestroyComponent(Ref<Component> component);
/// Keeps the object, and the hierarchy it is in, when another scene is loaded.
void KeepAcrossScenes(GameObject& object);

/// Every object, oldest first.
std::vector<GameObject*> AllObjects();

/// The oldest T on an active object, or null. These search the whole scene: keep what they find.
template <class T>
T* FindComponent() {
    for (const GameObject* object : AllObjects()) {
        if (T* match = object->IsActiveInHierarchy() ? object->GetComponent<T>() : nullptr) return match;
    }
    return nullptr;
}
/// Active or not.
template <class T>
std::vector<T*> FindAllComponents() {
    std::vector<T*> found;
    for (const GameObject* object : AllObjects()) {
        if (T* match = object->GetComponent<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace engine
