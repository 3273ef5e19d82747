#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "platform/Bitmap.h"

namespace engine {

/// A picture, for a widget or as a material's texture. Copies are the same picture; a default one is none.
class Sprite {
public:
    struct Data {
        std::string name;
        std::string svg;          // a drawing, rasterised at the size it is shown; or
        platform::Bitmap bitmap;  // pixels
        Vec2 size;

        bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    };

    Sprite() = default;
    /// An SVG, PNG or JPEG under assets/, such as "pictures/icons/coin.svg". It is read when first drawn; a missing or
    /// damaged file is logged and draws nothing.
    static Sprite Load(std::string_view path);
    /// From the bytes of a PNG or JPEG, scaled down in proportion to fit within `largest` pixels. None when they are
    /// neither, or the picture is unreasonably large.
    static Sprite Decode(std::string_view bytes, Vec2 largest);
    /// The bytes of a PNG file.
    std::string EncodePng() const;

    /// In pixels, or a drawing's own units.
    Vec2 Size() const { return Contents().size; }
    const std::string& Name() const { return m_data->name; }
    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// For the renderer. The sprite must not be none.
    const Data& Contents() const;
    std::shared_ptr<const void> Identity() const { return m_data; }

private:
    struct LazyData : Data {
        bool isRead = false;
    };
    std::shared_ptr<LazyData> m_data;
};

}  // namespace engine
