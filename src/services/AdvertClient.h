#pragma once

#include <string>

#include "core/Game.h"

namespace tibba {

struct AdRequest {
    /// The extra "npa": "0" allows personalised adverts, "1" does not.
    std::string npa;

    /// A request that carries the player's choice as it stands now.
    static AdRequest WithCurrentConsent();
    bool operator==(const AdRequest&) const = default;
};

/// One place for an advert. Its events are raised on the main thread, and never from inside Load.
class AdUnit : public Component {
public:
    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;

    virtual void Load(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Showing one uses it up: it has to be loaded again.
class FullScreenAd : public AdUnit {
public:
    Event<> onOpening;
    /// Videos only. It may come before or shortly after onClosed.
    Event<> onRewarded;
    Event<> onClosed;
};

/// As wide as the screen, at its bottom.
class BannerAd : public AdUnit {
public:
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

/// The advertising service. It owns the adverts that it hands out.
class AdvertClient {
public:
    struct CcpaOptOut {
        bool isOptedOut = false;
        bool wasNoticeGiven = false;
        bool isCoveredByAgreement = false;
    };

    static AdvertClient& Current();
    virtual ~AdvertClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetApplicationMuted(bool muted) = 0;
    /// Reaches both mediation networks.
    virtual void SetMediationConsent(bool personalisedAdsAllowed) = 0;
    virtual void SetInGameVideoConsent(bool gdprConsent, CcpaOptOut optOut) = 0;

    virtual BannerAd& CreateBanner() = 0;
    virtual FullScreenAd& CreateInterstitial() = 0;
    /// Always the same one.
    virtual FullScreenAd& SharedVideo() = 0;

    /// While an advert covers the screen, the keys are its own.
    virtual bool IsCoveringScreen() const = 0;
};

}  // namespace tibba
