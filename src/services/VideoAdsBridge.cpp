/*
 * Starts the four adverts, looking up an Android and an iOS unit id for each: "BannerKey" becomes
 * AdUnits/AndroidBannerKey and AdUnits/IOSBannerKey.
 */
#include "services/VideoAdsBridge.h"

namespace tibba {

void PluginInterface::VideoAdsBridge::CreateAll() {
    const auto create = [](auto& advert, const std::string& unit) {
        advert.Create(GetKey("AdUnits/Android" + unit), GetKey("AdUnits/IOS" + unit));
    };
    create(bannerDefaultInstance(), "BannerKey");
    create(interstitialMainMenuInstance(), "InterstitialKeyMainMenu");
    create(interstitialEndScreenInstance(), "InterstitialKeyEndScreen");
    create(rewardedVideoInstance(), "VideoKey");
}

}  // namespace tibba
