#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Rounded to a whole number, with group separators: "12,345".
std::string Grouped(double number);
/// "True" or "False".
std::string_view BoolText(bool value);

/// These change the letters A to Z only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text must be the number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// A class's name without its namespaces: `ClassName(typeid(*this))`.
std::string ClassName(const std::type_info& type);

}  // namespace engine
