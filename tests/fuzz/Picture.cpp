#include "platform/Bitmap.h"

/// Pictures that were downloaded. They are kept small, so that most are also scaled down.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    constexpr platform::PixelSize SMALL{16, 16};
    platform::Bitmap::Decode({reinterpret_cast<const char*>(bytes), size}, SMALL);
    return 0;
}
