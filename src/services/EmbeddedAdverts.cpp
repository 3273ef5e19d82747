/*
 * Plays the part of an advertising service inside the game: a banner is a panel switched on and
 * off, and a full-screen advert is a card opened over the game. Load waits briefly and then
 * answers through onLoaded or onFailedToLoad. The units reach the shared panel, card and mute flag
 * through the EmbeddedAdverts singleton.
 */
#include "services/EmbeddedAdverts.h"

namespace tibba {
namespace {

constexpr float LOAD_SECONDS = 0.1f;

template <class Kind>
class EmbeddedUnit : public Kind {
public:
    void Load(const std::string& unitId, const AdRequest& request) override {
        // Drops a load that is still waiting, so only the latest request is answered.
        this->StopAllRoutines();
        this->StartRoutine(Fetch(unitId, request));
    }

    bool IsLoaded() const override { return m_isLoaded; }

protected:
    bool m_isLoaded = false;

private:
    Routine Fetch(std::string unitId, AdRequest request) {
        co_await RealSeconds(LOAD_SECONDS);
        m_isLoaded = !unitId.empty();
        if (m_isLoaded) {
            Log::Info("Adverts: loaded {} with npa={}", unitId, request.npa);
            this->onLoaded();
        } else {
            this->onFailedToLoad("The advert unit id is empty");
        }
    }
};

class EmbeddedBanner : public EmbeddedUnit<BannerAd> {
public:
    // Showing a banner that has not loaded hides the panel.
    void Show() override { SetShown(m_isLoaded); }
    void Hide() override { SetShown(false); }
    // At a scale factor of 2, the 84 canvas units become 168 pixels.
    float HeightInPixels() const override { return EmbeddedAdverts::BANNER_HEIGHT * Canvas::ScaleFactor(); }

private:
    static void SetShown(bool shown) { EmbeddedAdverts::Instance().bannerPanel->SetActive(shown); }
};

class EmbeddedFullScreen : public EmbeddedUnit<FullScreenAd> {
public:
    explicit EmbeddedFullScreen(AdvertCard::Kind kind) : m_kind(kind) {}

    void Show() override {
        const EmbeddedAdverts& provider = EmbeddedAdverts::Instance();
        if (!m_isLoaded || provider.IsCoveringScreen()) return;
        // Each load is good for one showing. A call refused above, because another advert covers
        // the screen, keeps the loaded one for later.
        m_isLoaded = false;
        provider.card->Open(*this, m_kind, provider.IsMuted());
    }

private:
    AdvertCard::Kind m_kind;
};

}  // namespace

void EmbeddedAdverts::Initialize(const std::string& appId) {
    Log::Info("Adverts: started for {}", appId);
}

void EmbeddedAdverts::SetMediationConsent(bool personalisedAdsAllowed) {
    Log::Info("Adverts: mediation consent {}", BoolText(personalisedAdsAllowed));
}

void EmbeddedAdverts::SetInGameVideoConsent(bool gdprConsent, CcpaOptOut optOut) {
    Log::Info("Adverts: in-game video consent {}, opt-out ({}, {}, {})", BoolText(gdprConsent), optOut.isOptedOut,
              optOut.wasNoticeGiven, optOut.isCoveredByAgreement);
}

BannerAd& EmbeddedAdverts::CreateBanner() {
    return gameObject().AddComponent<EmbeddedBanner>();
}

FullScreenAd& EmbeddedAdverts::CreateInterstitial() {
    return gameObject().AddComponent<EmbeddedFullScreen>(AdvertCard::Kind::Still);
}

FullScreenAd& EmbeddedAdverts::SharedVideo() {
    // Made on the first request and then reused, so all callers share one loaded state and one set
    // of events.
    if (!m_video) m_video = gameObject().AddComponent<EmbeddedFullScreen>(AdvertCard::Kind::Video);
    return *m_video;
}

}  // namespace tibba
