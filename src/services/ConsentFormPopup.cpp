/*
 * Stores the player's advert consent and finds out over the network whether consent has to be
 * asked for. Awake starts a polling routine that ends once a lookup has set downloadedEEALocation.
 * Both buttons lead to SetPersonalisedAdsStatus, which saves the answer and then hands it to the
 * advert code. The static accessors and the lookup share one Consent object, so the flags can be
 * read without the popup at hand.
 */
#include "services/ConsentFormPopup.h"

#include <nlohmann/json.hpp>

#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr float LOOKUP_INTERVAL_SECONDS = 7;

struct Consent : Store<Consent> {
    LocalPrefsBool hasPickedConsent{"hasPickedConsent", false, false};
    LocalPrefsBool personalisedAdsAllowed{"personalisedAdsAllowed", false, false};
    bool isInEEAOrUnknown = false;
    bool downloadedEEALocation = false;
};

/// The host is reached over HTTPS unless the setting brings a scheme of its own.
std::string LookupUrl(const std::string& host) {
    return (host.find("://") == host.npos ? "https://" : "") + host + "/getconfig/pubvendors";
}

// Takes the address by value, because LookupUrl's temporary is gone by the time this routine
// resumes.
Routine CheckIsInEEAOrUnknown(std::string url) {
    const WebRequest request = WebRequest::Get(url);
    co_await request.Completion();
    if (!request.Succeeded()) co_return;
    try {
        // An object without the key reads as false and still ends the polling. Text that is not
        // JSON, or a value that is not a boolean, throws before either flag is set, so the next
        // round asks again.
        const bool needsConsent = nlohmann::json::parse(request.Body()).value("is_request_in_eea_or_unknown", false);
        Log::Info("isInEEAOrUnknown downloadedString: {}", request.Body());
        Log::Info("isInEEAOrUnknown jsonValue: {}", BoolText(needsConsent));
        Consent::Instance().downloadedEEALocation = true;
        Consent::Instance().isInEEAOrUnknown = needsConsent;
    } catch (const nlohmann::json::exception&) {
        Log::Warning("isInEEAOrUnknown: the answer cannot be read");
    }
}

}  // namespace

LocalPrefsBool& ConsentFormPopup::hasPickedConsent() {
    return Consent::Instance().hasPickedConsent;
}

LocalPrefsBool& ConsentFormPopup::personalisedAdsAllowed() {
    return Consent::Instance().personalisedAdsAllowed;
}

bool& ConsentFormPopup::isInEEAOrUnknown() {
    return Consent::Instance().isInEEAOrUnknown;
}

bool& ConsentFormPopup::downloadedEEALocation() {
    return Consent::Instance().downloadedEEALocation;
}

void ConsentFormPopup::Awake() {
    IPopup::Awake();
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

void ConsentFormPopup::Start() {
    IPopup::Start();
    YesButton->onClick.Add(this, &ConsentFormPopup::YesOnClick);
    NoButton->onClick.Add(this, &ConsentFormPopup::NoOnClick);
}

Routine ConsentFormPopup::PeriodicallyTryGettingEEALocation() {
    const std::string host = Settings::Text("consentHost");
    // An empty host ends the routine at once and leaves both region flags false.
    while (!host.empty() && !downloadedEEALocation()) {
        // The lookup is started but not awaited, so the next one may begin after 7 seconds even if
        // this one is still pending. While offline, a round only waits.
        if (Device::Current().IsOnline()) StartRoutine(CheckIsInEEAOrUnknown(LookupUrl(host)));
        co_await Seconds(LOOKUP_INTERVAL_SECONDS);
    }
}

void ConsentFormPopup::YesOnClick() {
    SetPersonalisedAdsStatus(true);
    Dismiss();
}

void ConsentFormPopup::NoOnClick() {
    SetPersonalisedAdsStatus(false);
    Dismiss();
}

void ConsentFormPopup::SetPersonalisedAdsStatus(bool areAllowed) {
    hasPickedConsent().SetValue(true);
    personalisedAdsAllowed().SetValue(areAllowed);
    // Stays below the two setters, because WithCurrentConsent is not handed the new answer.
    PluginInterface::AdsInstance().rewardedVideoInstance().SetConsent(AdRequest::WithCurrentConsent().npa);
    AdvertClient::Current().SetMediationConsent(areAllowed);
    Preferences::Save();
}

}  // namespace tibba
