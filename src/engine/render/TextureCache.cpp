#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

/// Each pixel the average of the two by two below it. The sizes round down, as the smaller levels must, so an odd
/// last row or column is left out; a side that is already one pixel is read twice.
platform::Bitmap HalfSize(const platform::Bitmap& bitmap) {
    platform::Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y, int channel) {
        const std::size_t index =
            (static_cast<std::size_t>(std::min(y, bitmap.height - 1)) * bitmap.width + std::min(x, bitmap.width - 1)) *
                4 +
            channel;
        return bitmap.pixels[index];
    };
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// The picture and, for one seen at any size, every smaller level down to a pixel. They are made here, on the
/// rasterising thread, because a driver without a GPU takes a tenth of a second to compile its own way of making them.
std::vector<platform::Bitmap> Levels(const Sprite& sprite, int width, bool isMipmapped) {
    std::vector<platform::Bitmap> levels{PremultipliedPixels(sprite, width)};
    while (isMipmapped && (levels.back().width > 1 || levels.back().height > 1)) {
        levels.push_back(HalfSize(levels.back()));
    }
    return levels;
}

}  // namespace

TextureCache::Entry& TextureCache::EntryFor(const Sprite& sprite, float pixelWidth) {
    const Sprite::Data& data = sprite.Contents();
    const int width = data.svg.empty() || pixelWidth == ANY_WIDTH ? 0 : RasterWidth(pixelWidth);
    Entry& entry = m_entries[{&data, width}];
    if (entry.sprite.expired()) {
        entry.sprite = sprite.Identity();
        entry.isMipmapped = width == 0;
        entry.levels =
            std::async(std::launch::async, Levels, sprite, width > 0 ? width : WORLD_WIDTH, entry.isMipmapped);
    }
    return entry;
}

void TextureCache::Bind(const Sprite& sprite, float pixelWidth) {
    Entry& entry = EntryFor(sprite, pixelWidth);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (!entry.levels.valid()) return;
    const std::vector<platform::Bitmap> levels = entry.levels.get();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const platform::Bitmap& bitmap = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    gl::SetFiltering(entry.isMipmapped);
}

void TextureCache::Sweep(glm::ivec2 screenSize) {
    const bool isResized = std::exchange(m_screenSize, screenSize) != screenSize;
    std::erase_if(m_entries, [&](const auto& entry) {
        return entry.second.sprite.expired() || (isResized && entry.first.second > 0);
    });
}

}  // namespace engine
