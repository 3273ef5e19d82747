/*
 * Converts between text and values and reshapes text, without keeping any state. The case changes
 * share one letter-shifting helper, and both parsers share one template that trims first, so they
 * accept the same blanks and the same leading plus.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    constexpr int LETTERS = 26;
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + LETTERS) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so it is dropped here. "+-5" keeps its plus and fails,
    // where it would otherwise be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12px" stops at the p and gives nothing, as does
    // a value too large for its type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Grouped(double number) {
    // A long long ends near 9.22e18, so the clamp keeps llround in range. NaN would pass through
    // the clamp, hence its own test.
    constexpr double LARGEST = 9e18;
    const long long whole = std::isnan(number) ? 0 : std::llround(std::clamp(number, -LARGEST, LARGEST));
    return fmt::format("{}{}", whole < 0 ? "-" : "", fmt::group_digits(std::llabs(whole)));
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" does not meet its
    // own result.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result is released with free. It gives null on
    // failure, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
