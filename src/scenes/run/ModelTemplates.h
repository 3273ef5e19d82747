#pragma once

#include <string_view>

#include "core/Game.h"

// Templates made of the artists' models. The game turns and scales a template's root, so the model hangs below it.
namespace tibba {

/// Adds a copy of the model's object below `parent`, turned by `yaw`.
GameObject& AddModel(GameObject& parent, const Model& model, std::string_view object, float yaw = 0);

/// `finish` may add to the root once the model is in it. The result is none, and logged, when the object is missing.
Template ModelTemplate(const Model& model, const std::string& object, float yaw = 0, Template::Builder finish = {});

/// A `finish` that loops the first of these clips, or the one asked for later.
Template::Builder Looping(const Model& model, std::initializer_list<std::string_view> clips);

/// A soft blob on the ground.
Template ShadowTemplate(float width);

/// From assets/pictures/particles.
Sprite ParticlePicture(std::string_view name);

}  // namespace tibba
