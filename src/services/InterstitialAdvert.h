#pragma once

#include <string>

#include "services/AdvertClient.h"

namespace tibba {

/// A full-screen advert between two screens. The menus are blocked while it shows.
class InterstitialAdvert : public Component {
public:
    Event<> OnIniterstitialOpened;
    Event<> OnIniterstitialClosed;

    void Create(const std::string& androidKey, const std::string& iOSkey);
    /// When it is not, another load follows shortly.
    bool IsInterstitialReady();
    void ShowIntersitial();

private:
    void CreateInterstitial();
    void Load();
    void OnClosed();
    Routine Reload();

    std::string key;
    Ref<FullScreenAd> interstitial;
    AdRequest request;
};

}  // namespace tibba
