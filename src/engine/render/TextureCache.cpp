#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine {
namespace {

constexpr int WORLD_WIDTH = 128;

/// Widths come in steps of a quarter octave, so that a widget that changes size is not rasterised every frame.
int RasterWidth(float pixelWidth) {
    constexpr float STEPS_PER_OCTAVE = 4;
    constexpr float SMALLEST = 8;
    const float steps = std::ceil(std::log2(std::max(pixelWidth, SMALLEST)) * STEPS_PER_OCTAVE);
    return std::min(RoundToInt(std::exp2(steps / STEPS_PER_OCTAVE)), platform::Bitmap::LONGEST_SIDE);
}

platform::Bitmap PremultipliedPixels(const Sprite& sprite, int width) {
    const Sprite::Data& data = sprite.Contents();
    platform::Bitmap bitmap = data.svg.empty() ? data.bitmap : platform::Bitmap::RasterizeSvg(data.svg, width);
    if (bitmap.IsEmpty()) return {1, 1, {0, 0, 0, 0}};
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            bitmap.pixels[channel] = static_cast<std::uint8_t>(bitmap.pixels[channel] * bitmap.pixels[i + 3] / 255);
        }
    }
    return bitmap;
}

}  // namespace

TextureCache::Entry& TextureCache::EntryFor(const Sprite& sprite, float pixelWidth) {
    const Sprite::Data& data = sprite.Contents();
    const int width = data.svg.empty() || pixelWidth == ANY_WIDTH ? 0 : RasterWidth(pixelWidth);
    Entry& entry = m_entries[{&data, width}];
    if (entry.sprite.expired()) {
        entry.sprite = sprite.Identity();
        entry.isMipmapped = width == 0;
        entry.pixels = std::async(std::launch::async, PremultipliedPixels, sprite, width > 0 ? width : WORLD_WIDTH);
    }
    return entry;
}

void TextureCache::Bind(const Sprite& sprite, float pixelWidth) {
    Entry& entry = EntryFor(sprite, pixelWidth);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (!entry.pixels.valid()) return;
    const platform::Bitmap bitmap = entry.pixels.get();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    gl::SetFiltering(entry.isMipmapped);
}

void TextureCache::Sweep(glm::ivec2 screenSize) {
    const bool isResized = std::exchange(m_screenSize, screenSize) != screenSize;
    std::erase_if(m_entries, [&](const auto& entry) {
        return entry.second.sprite.expired() || (isResized && entry.first.second > 0);
    });
}

}  // namespace engine
