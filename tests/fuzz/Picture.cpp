#include "platform/Bitmap.h"

/// Pictures that were downloaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    platform::Bitmap::Decode({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
