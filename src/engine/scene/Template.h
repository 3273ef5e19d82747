#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class GameObject;

/// A recipe for a scene object. Copies of a Template are the same template; a default one is none.
class Template {
public:
    /// Fills a new, empty root with components and children. None of them wakes before it returns.
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);
    /// A widget: its root has a RectTransform.
    Template(std::string name, const Placement& placement, Builder builder);

    const std::string& Name() const;
    explicit operator bool() const { return m_recipe != nullptr; }
    bool operator==(const Template&) const = default;

    /// Makes a copy, named like the template, in the pose its builder gives it. Throws for a template that is none.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    GameObject& Instantiate(Vec3 position, Quat rotation = {}) const;

private:
    struct Recipe {
        std::string name;
        std::optional<Placement> placement;
        Builder builder;
    };
    const Recipe& GetRecipe() const;
    GameObject& Make(Transform* parent, const std::function<void(Transform&)>& place) const;

    std::shared_ptr<const Recipe> m_recipe;
};

}  // namespace engine
