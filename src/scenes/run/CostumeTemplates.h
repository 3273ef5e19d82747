#pragma once

#include <string>
#include <string_view>

#include "content/CharacterData.h"

namespace tibba {

inline constexpr std::string_view CLIPS_MODEL = "cast/clips";

/// The model that holds a costume, by the costume's art name.
std::string CostumeModel(std::string_view artName);

/// A plain root with the costume's model as its child, and an Animator that enters in "Idle". Every other state is
/// reached by the trigger of its name. The model is read when a copy is made; a missing one is logged and leaves the
/// root bare.
Template CostumeTemplate(const CharacterData& costume);

/// What the hero wears at a costume's ShieldPoint.
Template WingsTemplate(const std::string& name);
Template ShieldTemplate();

}  // namespace tibba
