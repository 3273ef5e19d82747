#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// RGBA pixels with straight alpha, top row first. What cannot be decoded gives an empty one.
struct Bitmap {
    static constexpr int LONGEST_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// PNG or JPEG. A side longer than LONGEST_SIDE is refused before any pixel is decoded. A picture larger than
    /// `largest` either way is scaled down to fit within it, in proportion.
    static Bitmap Decode(std::string_view bytes, PixelSize largest = {LONGEST_SIDE, LONGEST_SIDE});
    /// Keeps the drawing's proportions; a width of 0 means its own size.
    static Bitmap RasterizeSvg(std::string_view svg, int width);
    std::string EncodePng() const;

    bool IsEmpty() const { return pixels.empty(); }
};

}  // namespace platform
