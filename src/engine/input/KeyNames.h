#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"

namespace engine {

/// By what is printed on it; none for a key that the game does not use.
constexpr std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> KEYS[] = {
        {"Escape", Key::Escape},
        {"AC Back", Key::Escape},
        {"Space", Key::Space},
        {"Left", Key::LeftArrow},
        {"Right", Key::RightArrow},
        {"Up", Key::UpArrow},
        {"Down", Key::DownArrow},
        {"A", Key::A},
        {"D", Key::D},
        {"P", Key::P},
        {"Q", Key::Q},
        {"R", Key::R},
        {"T", Key::T},
    };
    for (const auto& [label, key] : KEYS) {
        if (label == name) return key;
    }
    return std::nullopt;
}

}  // namespace engine
