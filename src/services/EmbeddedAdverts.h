#pragma once

#include "core/Singleton.h"
#include "services/AdvertCard.h"
#include "services/AdvertClient.h"

namespace tibba {

/// An advertising service that needs no network: its adverts are cards of the game's own, with the events and the
/// delays of a real one. It collects nothing, so consent only shows in its log.
class EmbeddedAdverts : public Singleton<EmbeddedAdverts>, public AdvertClient {
public:
    /// In canvas units.
    static constexpr float BANNER_HEIGHT = 84;

    Ref<AdvertCard> card;
    Ref<GameObject> bannerPanel;

    void Initialize(const std::string& appId) override;
    void SetApplicationMuted(bool muted) override { m_isMuted = muted; }
    bool IsMuted() const { return m_isMuted; }
    void SetMediationConsent(bool personalisedAdsAllowed) override;
    void SetInGameVideoConsent(bool gdprConsent, CcpaOptOut optOut) override;

    BannerAd& CreateBanner() override;
    FullScreenAd& CreateInterstitial() override;
    FullScreenAd& SharedVideo() override;

    bool IsCoveringScreen() const override { return card && card->IsOpen(); }

private:
    Ref<FullScreenAd> m_video;
    bool m_isMuted = false;
};

}  // namespace tibba
