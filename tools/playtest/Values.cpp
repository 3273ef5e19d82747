/*
 * Converts text into checked values, so that a caller gets either a usable result or a Failure
 * that quotes the offending text.
 */
#include "playtest/Values.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "platform/Bitmap.h"
#include "playtest/Failure.h"

namespace playtest {

double ParseReal(std::string_view text) {
    const std::optional<double> number = engine::ParseNumber(text);
    // Infinity and NaN are turned away here, and ParseSeconds relies on it: NaN < 0 is false, so
    // NaN would pass its own test.
    if (!number || !std::isfinite(*number)) throw Failure("expected a number, found \"{}\"", text);
    return *number;
}

float ParseSeconds(std::string_view text) {
    const double seconds = ParseReal(text);
    if (seconds < 0) throw Failure("expected a length of time, found \"{}\"", text);
    return static_cast<float>(seconds);
}

engine::DateTime ParseDate(std::string_view text) {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
    if (!date) throw Failure("expected a date such as 2026-06-02T10:00:00, found \"{}\"", text);
    return *date;
}

glm::ivec2 ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    // "540" has a single part, which is front and back alike, so the count test below is what
    // rejects it. A side that does not parse becomes 0, which the clamp to at least 1 rejects.
    const glm::ivec2 size{engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, 1, platform::Bitmap::LONGEST_SIDE)) {
        throw Failure("expected a size such as 540x960, found \"{}\"", text);
    }
    return size;
}

std::pair<std::string, std::string> ParseAssignment(std::string_view text) {
    const std::size_t equals = text.find('=');
    // The first equals sign divides the text: "A=b=c" gives "A" and "b=c", and "A=" gives an empty
    // value, but "=b" fails.
    if (equals == 0 || equals == text.npos) throw Failure("expected NAME=VALUE, found \"{}\"", text);
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

int ParseChoice(std::string_view word, std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) throw Failure("expected one of {}, found \"{}\"", fmt::join(choices, " "), word);
    return static_cast<int>(found - choices.begin());
}

}  // namespace playtest
