#include "services/HouseAdFeed.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

/// The cross-promotion feed: it parses or is refused, and never names a file outside the cache folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using tibba::HouseAdFeed;
    try {
        const HouseAdFeed feed = HouseAdFeed::Parse({reinterpret_cast<const char*>(bytes), size});
        for (const HouseAdFeed::Advert& advert : feed.adverts) {
            if (std::filesystem::path(advert.ImageFileName()).has_parent_path()) std::abort();
        }
    } catch (const HouseAdFeed::FormatError&) {
    }
    return 0;
}
