/*
 * Runs the bottom banner: creates and loads it, tracks whether it is loaded and showing, and
 * reloads it when the player's consent has changed. ShowBanner depends on the flag that the load
 * events set.
 */
#include "services/BannerDefault.h"

#include "services/ConsentFormPopup.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr float MARGIN_PIXELS = 2;

}  // namespace

void BannerDefault::Create(const std::string& androidKey, const std::string& /*iOSKey*/) {
    key = androidKey;
    CreateBanner();
}

void BannerDefault::CreateBanner() {
    bannerView = AdvertClient::Current().CreateBanner();
    // Comes before the first Load, so that no request goes out ahead of the player's choice.
    AdvertClient::Current().SetMediationConsent(ConsentFormPopup::personalisedAdsAllowed().Value());
    Load();
    // Adding the handlers after Load misses nothing, because an advert raises no event from inside
    // Load.
    bannerView->onLoaded.Add(this, [this] {
        isLoaded = true;
        Log::Info("OnAdLoaded event received.");
    });
    bannerView->onFailedToLoad.Add(this, [this](const std::string& message) {
        isLoaded = false;
        Log::Info("BannerAd Failed to load: {}", message);
    });
    bannerView->Hide();
}

void BannerDefault::Load() {
    request = AdRequest::WithCurrentConsent();
    bannerView->Load(key, request);
    Log::Info("Banner consent: npa={}", request.npa);
}

void BannerDefault::ShowBanner() {
    if (isShowing || !isLoaded) return;
    // A banner keeps refreshing itself with the request it was given, so a new choice needs a new one.
    if (request != AdRequest::WithCurrentConsent()) Load();
    bannerView->Show();
    isShowing = true;
}

void BannerDefault::HideBanner() {
    // The menus may hide the banner before Create has made it.
    if (bannerView) bannerView->Hide();
    isShowing = false;
}

float BannerDefault::GetBannerHeight() const {
    // Converts pixels to canvas units: 100 pixels at a scale factor of 2 give (100 + 2) / 2 = 51.
    // Without a banner the height is 0.
    return bannerView ? (bannerView->HeightInPixels() + MARGIN_PIXELS) / Canvas::ScaleFactor() : 0;
}

void BannerAdIcon::OnEnable() {
    myRect->SetSizeDelta(
        {myRect->SizeDelta().x, PluginInterface::AdsInstance().bannerDefaultInstance().GetBannerHeight()});
}

}  // namespace tibba
