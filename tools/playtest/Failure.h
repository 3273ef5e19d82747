#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// Ends a script: says what was expected and what was found.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace playtest
