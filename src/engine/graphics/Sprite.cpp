/*
 * Loads pictures by path and decodes them from bytes. Load hands out a shared, still unread record
 * for each path, and the first call of Contents reads the file into it, so every copy of the
 * sprite sees the result. Decode fills its record at once and bypasses both the path cache and the
 * file.
 */
#include "engine/graphics/Sprite.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <sstream>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Store.h"
#include "platform/Files.h"

namespace engine {
namespace {

struct LoadedSprites : Store<LoadedSprites> {
    std::map<std::string, Sprite, std::less<>> byPath;
};

/// The width and height out of "min-x min-y width height"; none unless all four are numbers.
std::optional<Vec2> ViewBoxSize(const char* box) {
    std::istringstream numbers(box);
    Vec2 origin{};
    Vec2 size{};
    if (numbers >> origin.x >> origin.y >> size.x >> size.y) return size;
    return std::nullopt;
}

Vec2 SvgSize(const std::string& svg) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str())) return {};
    const pugi::xml_node root = document.child("svg");
    Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    // Without a positive width the viewBox decides: "0 0 24 32" gives 24 by 32. If that cannot be
    // read either, the size stays as it was.
    if (size.x <= 0) size = ViewBoxSize(root.attribute("viewBox").value()).value_or(size);
    return size;
}

void Read(Sprite::Data& data) {
    const std::filesystem::path file = Application::Config().assetDir / data.name;
    // A missing file becomes empty bytes, so it ends in the same emptiness check and log line as a
    // damaged one.
    std::string bytes = platform::ReadFile(file).value_or("");
    if (file.extension() == ".svg") {
        // Measure before the bytes are moved away.
        data.size = SvgSize(bytes);
        data.svg = std::move(bytes);
    } else {
        data.bitmap = platform::Bitmap::Decode(bytes);
        data.size = {data.bitmap.width, data.bitmap.height};
    }
    if (data.IsEmpty()) Log::Error("The picture {} is missing or damaged", file.string());
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    Sprite& sprite = LoadedSprites::Instance().byPath[std::string(path)];
    // Only a new path gets a record. A sprite whose file turns out missing still tests true,
    // because that asks for a record and not for a picture.
    if (!sprite) {
        sprite.m_data = std::make_shared<LazyData>();
        sprite.m_data->name = path;
    }
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes, Vec2 largest) {
    platform::Bitmap bitmap = platform::Bitmap::Decode(bytes, {RoundToInt(largest.x), RoundToInt(largest.y)});
    Sprite sprite;
    if (bitmap.IsEmpty()) return sprite;
    sprite.m_data = std::make_shared<LazyData>();
    sprite.m_data->size = {bitmap.width, bitmap.height};
    sprite.m_data->bitmap = std::move(bitmap);
    // Keeps Contents from looking for a file, as this sprite has no name to read from.
    sprite.m_data->isRead = true;
    return sprite;
}

std::string Sprite::EncodePng() const {
    const Data& data = Contents();
    return (data.svg.empty() ? data.bitmap : platform::Bitmap::RasterizeSvg(data.svg, 0)).EncodePng();
}

const Sprite::Data& Sprite::Contents() const {
    // The flag is set before reading, so a file that fails is tried and logged once, not at every
    // draw.
    if (!std::exchange(m_data->isRead, true)) Read(*m_data);
    return *m_data;
}

}  // namespace engine
