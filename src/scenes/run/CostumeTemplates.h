#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace tibba {

/// The model that holds a costume, by the costume's art name.
std::string CostumeModel(std::string_view artName);

/// A plain root with the costume's model as its child, and an Animator that enters in "Idle". Every other state is reached
/// by the trigger of its name. The model is read when the first copy is made; a missing one is logged and leaves the root bare.
Template CostumeTemplate(std::string artName);

}  // namespace tibba
