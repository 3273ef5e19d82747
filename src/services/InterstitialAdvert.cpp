/*
 * Keeps one full-screen advert object and loads it again for later use. Create stores the key,
 * makes the object and starts the first load, so it has to run before the other public methods,
 * which use that object. ShowIntersitial raises the menu blocker and OnClosed lowers it. Reload
 * waits for a connection and then loads the same object with the same key.
 */
#include "services/InterstitialAdvert.h"

#include "menus/NMenuManager.h"
#include "services/ConsentFormPopup.h"

namespace tibba {
namespace {

constexpr float RELOAD_DELAY_SECONDS = 0.5f;
constexpr float OFFLINE_RETRY_SECONDS = 5;

}  // namespace

void InterstitialAdvert::Create(const std::string& androidKey, const std::string& /*iOSkey*/) {
    key = androidKey;
    CreateInterstitial();
}

void InterstitialAdvert::CreateInterstitial() {
    interstitial = AdvertClient::Current().CreateInterstitial();
    AdvertClient::Current().SetMediationConsent(ConsentFormPopup::personalisedAdsAllowed().Value());
    Load();
    interstitial->onOpening.Add(this, [this] { OnIniterstitialOpened(); });
    interstitial->onClosed.Add(this, &InterstitialAdvert::OnClosed);
    interstitial->onLoaded.Add([] { Log::Info("Interstitial loaded"); });
    interstitial->onFailedToLoad.Add(
        [](const std::string& message) { Log::Info("Interstitial failed to load: {}", message); });
}

void InterstitialAdvert::Load() {
    // Built anew for each load, so a change of consent counts from the next load on.
    request = AdRequest::WithCurrentConsent();
    Log::Info("Interstitial consent: npa={}", request.npa);
    interstitial->Load(key, request);
}

bool InterstitialAdvert::IsInterstitialReady() {
    const bool ready = interstitial->IsLoaded();
    Log::Info("Is interstitial ready? = {}", BoolText(ready));
    // Asking has an effect: a negative answer also starts Reload, so callers need not request a
    // load themselves.
    if (!ready) StartRoutine(Reload());
    return ready;
}

void InterstitialAdvert::ShowIntersitial() {
    if (!IsInterstitialReady()) {
        Log::Info("Interstitial not ready");
        return;
    }
    NMenuManager::Instance().interstitialBlocker->SetActive(true);
    interstitial->Show();
}

void InterstitialAdvert::OnClosed() {
    Log::Info("AdClosedCrash:: Start of Closed action");
    // Lowered before the handlers run, so the menus are already free when they take over.
    NMenuManager::Instance().interstitialBlocker->SetActive(false);
    Log::Info("AdClosedCrash:: after setting interstitial blocker false");
    if (!OnIniterstitialClosed.HasHandlers()) return;

    Log::Info("AdClosedCrash:: inside OnIniterstitialClosed != null");
    OnIniterstitialClosed();
    Log::Info("AdClosedCrash:: after OnIntClosed()");
    StartRoutine(Reload());
    Log::Info("AdClosedCrash:: after load new int");
}

Routine InterstitialAdvert::Reload() {
    // At least half a second passes before a load, and while offline the connection is checked
    // again every five seconds.
    co_await Seconds(RELOAD_DELAY_SECONDS);
    while (!Device::Current().IsOnline()) co_await Seconds(OFFLINE_RETRY_SECONDS);
    Log::Info("AdClosedCrash:: Before LoadAd");
    Load();
    Log::Info("AdClosedCrash:: After LoadAd");
}

}  // namespace tibba
