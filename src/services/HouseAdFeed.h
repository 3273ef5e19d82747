#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tibba {

/// The cross-promotion feed: our own adverts, and the links that can be switched on from afar.
struct HouseAdFeed {
    struct FormatError : std::runtime_error {
        using runtime_error::runtime_error;
    };

    struct Link {
        bool active = false;
        std::string url;
    };

    struct Advert {
        bool HD = false;
        bool active = false;
        /// Its version: a change takes effect only with a new one.
        int updateTime = 0;
        float x = 0;
        float y = 0;
        std::string slotId;
        std::string adURL;
        std::string imageURL;

        /// A plain file name, whatever the slot id holds.
        std::string ImageFileName() const;
    };

    std::vector<Advert> adverts;
    std::optional<Link> videoLink;
    std::optional<Link> socialLink;

    /// Throws FormatError.
    static HouseAdFeed Parse(std::string_view xml);
};

}  // namespace tibba
