#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/render/Gl.h"

namespace engine {

/// Sprites as GL textures with premultiplied alpha, top row first.
class TextureCache {
public:
    /// In place of a width on screen: a picture in the world, which is seen at any size.
    static constexpr float ANY_WIDTH = 0;

    /// A drawing is rasterised for `pixelWidth`, its width on screen. The sprite must not be none.
    void Bind(const Sprite& sprite, float pixelWidth);
    /// Starts on a texture that Bind is about to need. A new screen's many drawings are so rasterised side by side.
    void Prepare(const Sprite& sprite, float pixelWidth) { EntryFor(sprite, pixelWidth); }
    /// Frees the textures of sprites that are gone and, after the screen changed size, those made for the old one.
    void Sweep(glm::ivec2 screenSize);

private:
    struct Entry {
        std::weak_ptr<const void> sprite;
        gl::Texture texture;
        std::future<std::vector<platform::Bitmap>> levels;  // until they are uploaded
        bool isMipmapped = false;
    };

    Entry& EntryFor(const Sprite& sprite, float pixelWidth);

    std::map<std::pair<const void*, int>, Entry> m_entries;  // by sprite and width
    glm::ivec2 m_screenSize;
};

}  // namespace engine
