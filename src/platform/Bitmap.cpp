#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

Stream StreamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// In proportion, and never less than a pixel either way.
PixelSize FittedWithin(PixelSize size, PixelSize largest) {
    const double scale = std::min(
        {1.0, static_cast<double>(largest.width) / size.width, static_cast<double>(largest.height) / size.height});
    const auto side = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {side(size.width), side(size.height)};
}

/// The surface must have four bytes a pixel.
Surface Stretched(const Surface& surface, PixelSize size) {
    Surface stretched(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, BYTES_PER_PIXEL * 8, surface->format->format));
    if (!stretched || SDL_SoftStretchLinear(surface.get(), nullptr, stretched.get(), nullptr) != 0) return nullptr;
    return stretched;
}

/// A full-sized picture is converted only when it has to be, for the memory it takes.
Surface WithFourBytesAPixel(Surface surface) {
    if (surface->format->BytesPerPixel == BYTES_PER_PIXEL) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Halves it while it stays at least as large as `largest`, so that every pixel counts towards the result, then
/// stretches it the rest of the way.
Surface ScaledDown(Surface decoded, PixelSize largest) {
    if (!decoded || (decoded->w <= largest.width && decoded->h <= largest.height)) return decoded;
    const PixelSize fitted = FittedWithin({decoded->w, decoded->h}, largest);
    Surface surface = WithFourBytesAPixel(std::move(decoded));
    while (surface && surface->w / 2 >= fitted.width && surface->h / 2 >= fitted.height) {
        surface = Stretched(surface, {surface->w / 2, surface->h / 2});
    }
    if (surface && (surface->w != fitted.width || surface->h != fitted.height)) surface = Stretched(surface, fitted);
    return surface;
}

Bitmap ToBitmap(const Surface& decoded) {
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w == 0 || rgba->h == 0) return {};
    // Four bytes a pixel leave no padding between the rows.
    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    return {rgba->w, rgba->h, {first, first + static_cast<std::ptrdiff_t>(rgba->pitch) * rgba->h}};
}

/// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return value;
}

bool IsAllowedSize(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::LONGEST_SIDE;
}

bool IsAllowedPng(std::string_view bytes) {
    using namespace std::string_view_literals;
    constexpr std::string_view HEADER = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    return bytes.starts_with(HEADER) &&
           IsAllowedSize(BigEndian(bytes, HEADER.size(), 4), BigEndian(bytes, HEADER.size() + 4, 4));
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments up to the frame header, which holds the size.
bool IsAllowedJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (IsJpegFrameMarker(marker)) return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // A marker with no length could hide a second frame header from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return false;
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, PixelSize largest) {
    if (IsAllowedPng(bytes)) return ToBitmap(ScaledDown(Surface(IMG_LoadPNG_RW(StreamOver(bytes).get())), largest));
    if (IsAllowedJpeg(bytes)) return ToBitmap(ScaledDown(Surface(IMG_LoadJPG_RW(StreamOver(bytes).get())), largest));
    return {};
}

Bitmap Bitmap::RasterizeSvg(std::string_view svg, int width) {
    if (svg.empty()) return {};
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(StreamOver(svg).get(), std::min(width, LONGEST_SIDE), 0)));
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    const int pitch = width * BYTES_PER_PIXEL;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             BYTES_PER_PIXEL * 8, pitch, SDL_PIXELFORMAT_RGBA32));
    // Room for pixels that do not compress at all.
    std::string png(pixels.size() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    return png.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

}  // namespace platform
