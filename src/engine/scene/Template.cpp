/*
 * Builds scene objects from a named recipe that copies of a template share through one pointer.
 * Both Instantiate overloads go through Make, which creates the root, then runs the builder and
 * applies the caller's pose inside one assembly.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

Template::Template(std::string name, Builder builder)
    : m_recipe(std::make_shared<Recipe>(std::move(name), std::nullopt, std::move(builder))) {}

Template::Template(std::string name, const Placement& placement, Builder builder)
    : m_recipe(std::make_shared<Recipe>(std::move(name), placement, std::move(builder))) {}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

GameObject& Template::Instantiate(Transform* parent) const {
    return Make(parent, [](Transform&) {});
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation) const {
    return Make(nullptr, [&](Transform& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

GameObject& Template::Make(Transform* parent, const std::function<void(Transform&)>& place) const {
    const Recipe& recipe = GetRecipe();
    GameObject& root = recipe.placement ? GameObject::CreateWidget(recipe.name, parent, *recipe.placement)
                                        : GameObject::Create(recipe.name, parent);
    root.m_source = *this;
    Scene::Instance().Assemble([&] {
        recipe.builder(root);
        // Placed after the builder, so that the caller's pose wins over the builder's, yet before
        // the assembly ends and the new components wake.
        place(root.transform());
    });
    return root;
}

const Template::Recipe& Template::GetRecipe() const {
    if (!m_recipe) throw std::logic_error("Used a template that is not set");
    return *m_recipe;
}

}  // namespace engine
