#pragma once

#include "content/CharacterData.h"

// What the events share in showing and giving costumes.
namespace tibba {

/// A copy of the model on the canvas, as the offer popups stand it; `scale` is the costume's own for menus.
/// None for a costume without a model.
Ref<GameObject> SpawnOfferModel(const Template& model, Transform& holder, float scale);
Ref<GameObject> SpawnCanvasModel(const Template& model, Transform& holder, float depth, float yaw, float scale);

/// Unlocks a costume that is still locked, and redraws the carousel.
void GivePrizeCostume(CharacterNames costume);

}  // namespace tibba
