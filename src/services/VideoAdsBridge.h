#pragma once

#include "services/BannerDefault.h"
#include "services/InterstitialAdvert.h"
#include "services/PluginInterface.h"
#include "services/RewardedVideo.h"

namespace tibba {

/// Holds the game's four adverts. Each is added to this object on first use, so screens can subscribe before CreateAll.
class PluginInterface::VideoAdsBridge : public Component {
public:
    /// Starts all four with the unit ids of the Keys resource. Once per process.
    void CreateAll();

    BannerDefault& bannerDefaultInstance() { return Ensure(bannerDefault); }
    InterstitialAdvert& interstitialMainMenuInstance() { return Ensure(interstitialMainMenu); }
    InterstitialAdvert& interstitialEndScreenInstance() { return Ensure(interstitialEndScreen); }
    RewardedVideo& rewardedVideoInstance() { return Ensure(rewardedVideo); }

private:
    template <class Advert>
    Advert& Ensure(Ref<Advert>& advert) {
        if (!advert) advert = gameObject().AddComponent<Advert>();
        return *advert;
    }

    Ref<BannerDefault> bannerDefault;
    Ref<InterstitialAdvert> interstitialMainMenu, interstitialEndScreen;
    Ref<RewardedVideo> rewardedVideo;
};

}  // namespace tibba
