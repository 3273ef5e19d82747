/*
 * Turns the XML text of the advert feed into a HouseAdFeed, and names the file of an advert's
 * picture. Parse loads the text into a document and walks its nodes with one FeedReader, which
 * gathers adverts and links into the feed that is returned. Text that is not well-formed XML, or
 * an advert with a missing or unreadable number, ends the whole parse with FormatError, so a
 * caller gets a complete feed or none.
 */
#include "services/HouseAdFeed.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

namespace tibba {
namespace {

std::string_view Attribute(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> number = engine::ParseNumber(text);
    // The negated comparison also refuses NaN, which compares false with everything, and a double
    // beyond a float's range, whose cast would be undefined.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*number);
}

/// The attribute has to be there, but may be empty.
template <class Number>
Number NumberAttribute(pugi::xml_node element, const char* name, std::optional<Number> (*parse)(std::string_view)) {
    if (!element.attribute(name)) throw HouseAdFeed::FormatError(fmt::format("an advert has no {}", name));
    const std::string_view text = Attribute(element, name);
    const std::optional<Number> number = text.empty() ? Number{} : parse(text);
    if (!number) throw HouseAdFeed::FormatError(fmt::format("an advert's {} is not a number", name));
    return *number;
}

HouseAdFeed::Advert ReadAdvert(pugi::xml_node element) {
    return {.HD = Attribute(element, "hd") == "true",
            .active = Attribute(element, "active") == "1",
            .updateTime = NumberAttribute(element, "updatetime", engine::ParseInt),
            .x = NumberAttribute(element, "x", ParseFloat),
            .y = NumberAttribute(element, "y", ParseFloat),
            .slotId = std::string(Attribute(element, "slotid")),
            .adURL = std::string(Attribute(element, "adurl")),
            .imageURL = std::string(Attribute(element, "imgurl"))};
}

HouseAdFeed::Link ReadLink(pugi::xml_node element) {
    // With exceptions off, bad JSON gives a discarded value, and find on anything but an object
    // gives end(), so a broken description leaves the url empty instead of failing the feed.
    const auto description = nlohmann::json::parse(Attribute(element, "description"), nullptr, false);
    const auto link = description.find("link");
    const bool hasLink = link != description.end() && link->is_string();
    return {.active = Attribute(element, "active") == "1", .url = hasLink ? link->get<std::string>() : ""};
}

struct FeedReader : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        const std::string_view name = node.name();
        const std::string_view slot = Attribute(node, "slotid");
        if (name == "ad") feed.adverts.push_back(ReadAdvert(node));
        // A later container with the same slot id replaces an earlier one.
        if (name == "container" && slot == "youtubebuttonlink") feed.videoLink = ReadLink(node);
        if (name == "container" && slot == "fbinstalink") feed.socialLink = ReadLink(node);
        return true;
    }

    HouseAdFeed feed;
};

}  // namespace

HouseAdFeed HouseAdFeed::Parse(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw FormatError(result.description());
    FeedReader reader;
    document.traverse(reader);
    return std::move(reader.feed);
}

std::string HouseAdFeed::Advert::ImageFileName() const {
    std::string name;
    for (const unsigned char c : slotId) {
        const bool isHarmless = c < 0x80 && (std::isalnum(c) || c == '_' || c == '-');
        name += isHarmless ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    // Slot id "top/1" with update time 7 gives "top%2F17.png". A new update time changes the name,
    // so the cached picture of the old version is not taken for the new one.
    return fmt::format("{}{}.png", name, updateTime);
}

}  // namespace tibba
