#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

// The values that scripts and the command line hold. Each function throws Failure for a text that is not one.
namespace playtest {

double ParseReal(std::string_view text);
float ParseSeconds(std::string_view text);
engine::DateTime ParseDate(std::string_view text);
/// "540x960"
glm::ivec2 ParseSize(std::string_view text);
/// "NAME=VALUE"
std::pair<std::string, std::string> ParseAssignment(std::string_view text);
/// The word's place among the choices.
int ParseChoice(std::string_view word, std::initializer_list<std::string_view> choices);

}  // namespace playtest
