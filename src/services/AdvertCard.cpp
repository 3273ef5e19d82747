#include "services/AdvertCard.h"

#include "core/AudioManager.h"

namespace tibba {

void AdvertCard::Start() {
    closeButton->onClick.Add(this, &AdvertCard::Close);
    continueButton->onClick.Add(this, &AdvertCard::Close);
}

// Late, so that the menus have already seen the screen covered and left this frame's back key alone. The key that led
// to the advert does not close it again.
void AdvertCard::LateUpdate() {
    if (Input::KeyWentDown(Key::Escape) && Time::Frame() != m_openedInFrame) Close();
}

void AdvertCard::Open(FullScreenAd& advert, Kind kind, bool muted) {
    m_advert = advert;
    m_openedInFrame = Time::Frame();
    videoStrip->SetActive(kind == Kind::Video);
    continueButton->SetActive(kind == Kind::Still);
    panel->SetActive(true);
    advert.onOpening();
    if (kind == Kind::Video) StartRoutine(PlayVideo(muted));
}

void AdvertCard::Close() {
    if (!IsOpen()) return;
    StopAllRoutines();
    panel->SetActive(false);
    m_advert->onClosed();
}

Routine AdvertCard::PlayVideo(bool muted) {
    float played = 0;
    while (played < VIDEO_SECONDS) {
        progressBar->SetValue(played / VIDEO_SECONDS);
        statusText->SetText(fmt::format("Reward in {}", VIDEO_SECONDS - ToInt(played)));
        co_await NextFrame();
        played += Time::RealDelta();
    }
    progressBar->SetValue(1);
    statusText->SetText("Reward earned!");
    continueButton->SetActive(true);
    if (!muted) AudioManager::Instance().PlaySound(AudioManager::Instance().MenuAchievement);
    m_advert->onRewarded();
}

}  // namespace tibba
