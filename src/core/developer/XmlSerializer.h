#pragma once

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Strings.h"

/// Records as XML files. A record lists its fields, which may be numbers, flags, texts, records or vectors of those:
///
///     static void Fields(auto& self, auto visit) {
///         visit("name", self.name);
///         visit("scores", self.scores);
///     }
namespace tibba::XmlSerializer {
namespace detail {

template <class T>
inline constexpr bool IS_VECTOR = false;
template <class T>
inline constexpr bool IS_VECTOR<std::vector<T>> = true;

bool Save(const pugi::xml_document& document, const std::filesystem::path& path);

template <class T>
void Write(pugi::xml_node node, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        node.text().set(value);
    } else if constexpr (std::same_as<T, std::string>) {
        node.text().set(value.c_str());
    } else if constexpr (IS_VECTOR<T>) {
        for (const auto& item : value) Write(node.append_child("item"), item);
    } else {
        T::Fields(value, [&](const char* name, const auto& field) { Write(node.append_child(name), field); });
    }
}

/// A field that the file lacks keeps its default. Throws std::invalid_argument for a text that does not fit its field.
template <class T>
void Read(pugi::xml_node node, T& value) {
    if (!node) return;
    const std::string_view text = engine::Trim(node.text().get());
    if constexpr (std::same_as<T, bool>) {
        if (text != "true" && text != "false") throw std::invalid_argument(node.name());
        value = text == "true";
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument(node.name());
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.text().get();
    } else if constexpr (IS_VECTOR<T>) {
        value.clear();
        for (const pugi::xml_node child : node.children("item")) {
            typename T::value_type item{};
            Read(child, item);
            value.push_back(std::move(item));
        }
    } else {
        T::Fields(value, [&](const char* name, auto& field) { Read(node.child(name), field); });
    }
}

}  // namespace detail

/// False when the file could not be written.
template <class Record>
bool Serialize(const Record& data, const std::filesystem::path& path) {
    pugi::xml_document document;
    detail::Write(document.append_child(engine::ClassName(typeid(Record)).c_str()), data);
    return detail::Save(document, path);
}

/// None when the file is missing, damaged, or holds another kind of record.
template <class Record>
std::optional<Record> Deserialize(const std::filesystem::path& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return std::nullopt;
    const pugi::xml_node root = document.child(engine::ClassName(typeid(Record)).c_str());
    if (!root) return std::nullopt;
    try {
        Record record;
        detail::Read(root, record);
        return record;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace tibba::XmlSerializer
