#pragma once

#include <string>

#include "services/AdvertClient.h"

namespace tibba {

/// The banner at the bottom of the screen. The menus decide when it shows, and leave room for it.
class BannerDefault : public Component {
public:
    bool isShowing = false;
    bool isLoaded = false;

    void Create(const std::string& androidKey, const std::string& iOSKey);
    /// Does nothing until the banner has loaded.
    void ShowBanner();
    void HideBanner();
    /// In canvas units.
    float GetBannerHeight() const;

private:
    void CreateBanner();
    void Load();

    std::string key;
    Ref<BannerAd> bannerView;
    AdRequest request;
};

/// Makes a placeholder as high as the banner whenever it appears.
class BannerAdIcon : public Component {
public:
    Ref<RectTransform> myRect;

protected:
    void OnEnable() override;
};

}  // namespace tibba
