#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "services/HouseAdFeed.h"

namespace tibba {

/// One advert of the cross-promotion feed.
struct QFHouseAd : HouseAdFeed::Advert {
    /// In canvas units, the largest that any screen draws an advert's picture, and so the largest it is kept.
    static constexpr Vec2 LARGEST_PICTURE{608, 820};

    /// None until it has loaded.
    Sprite image;
    int failedDownloads = 0;
    double nextDownloadTime = 0;

    void AdvertPressed() const;
};

/// Shared, because a screen may still show an advert that a newer feed has replaced.
using HouseAdPtr = std::shared_ptr<QFHouseAd>;

/// The adverts that take turns in one place.
class QFHouseAdSlot {
public:
    explicit QFHouseAdSlot(std::string name) : Name(std::move(name)) {}

    std::string Name;

    void AddAdvert(HouseAdPtr advert) { m_AdList.push_back(std::move(advert)); }
    void Reverse();
    /// The next active one, or null.
    HouseAdPtr GetNextAdvert();

private:
    std::vector<HouseAdPtr> m_AdList;
    int index = -1;
};

namespace QFHouseAdInterface {

/// A link without a scheme is a package id, and opens that app's store page.
void OpenHouseAdUrl(const std::string& urlLink);
void OpenMoreGamesPage();

}  // namespace QFHouseAdInterface
}  // namespace tibba
