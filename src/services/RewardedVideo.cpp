/*
 * Loads one shared rewarded advert, shows it for a given purpose and fires that purpose's event
 * once the reward is in. Create must run first, since until then there is no video and IsReady
 * returns false. ShowVideo notes the purpose, the reward callback only raises videoWatched, and
 * the close callback starts WaitForReward, which either pays or treats the video as closed early.
 * Both outcomes lead on to loading the next video.
 */
#include "services/RewardedVideo.h"

#include <algorithm>

#include "menus/MenuDeath.h"
#include "menus/NMenuManager.h"
#include "services/ConsentFormPopup.h"

namespace tibba {
namespace {

/// A service may report the reward a moment after the close.
constexpr int REWARD_WAIT_FRAMES = 10;
constexpr AdvertClient::CcpaOptOut CCPA_OPT_OUT{.wasNoticeGiven = true};

struct Purpose {
    VideoType type;
    Event<> RewardedVideo::*reward;
    const char* logName;
};

// Each VideoType needs a row here, because PurposeOf dereferences the search result without
// checking for a miss. A null reward means that there is nothing to pay.
constexpr Purpose PURPOSES[] = {
    {VideoType::NONE, nullptr, "Default"},
    {VideoType::GATCHA, &RewardedVideo::OnVideoWatchedGatcha, "Gacha"},
    {VideoType::DEATH_MENU, &RewardedVideo::OnVideoWatchedDeathMenu, "Death Menu"},
    {VideoType::FREE_STUFF, &RewardedVideo::OnVideoWatchedFreeStuff, "Free Stuff"},
    {VideoType::REVIVE, &RewardedVideo::OnVideoWatchedRevive, "Revive"},
    {VideoType::MAIN_MENU, &RewardedVideo::OnVideoWatchedMainMenu, "Main Menu"},
    {VideoType::DAILY_TASK, &RewardedVideo::OnVideoWatchedDailyTask, "Daily Task"},
    {VideoType::CHARACTER_REWARD, &RewardedVideo::OnVideoWatchedCharacterAd, "Char reward"},
    {VideoType::DOUBLE_COINS_VIDEO, &RewardedVideo::OnVideoWatchedDoubleCoins, "Default"},
};

const Purpose& PurposeOf(VideoType type) {
    return *std::ranges::find(PURPOSES, type, &Purpose::type);
}

}  // namespace

void RewardedVideo::Create(const std::string& androidKey, const std::string& /*iOSkey*/) {
    key = androidKey;
    AdvertClient::Current().Initialize(key);
    CreateVideo();
}

void RewardedVideo::CreateVideo() {
    AdvertClient& client = AdvertClient::Current();
    const bool personalised = ConsentFormPopup::personalisedAdsAllowed().Value();
    video = client.SharedVideo();
    // Consent is stored in the request that LoadVideo hands over, so it has to be set before the
    // load below.
    SetConsent(AdRequest::WithCurrentConsent().npa);
    client.SetMediationConsent(personalised);
    client.SetInGameVideoConsent(personalised, CCPA_OPT_OUT);
    LoadVideo();
    ListenToVideo();
}

void RewardedVideo::ListenToVideo() {
    video->onOpening.Add(this, [this] { OnVideoOpened(); });
    video->onClosed.Add(this, [this] { StartRoutine(WaitForReward()); });
    // Only a flag is raised here, because the reward may come before or after the close.
    // WaitForReward handles both orders.
    video->onRewarded.Add(this, [this] { videoWatched = true; });
    video->onLoaded.Add(this, [this] { isVideoLoading = false; });
    video->onFailedToLoad.Add(this, [this](const std::string& message) {
        isVideoLoading = false;
        Log::Info("Rewarded video failed to load: {}", message);
    });
}

void RewardedVideo::SetConsent(const std::string& newConsent) {
    request = {newConsent};
    Log::Info("Rewarded video consent: npa={}", request.npa);
}

void RewardedVideo::LoadVideo() {
    isVideoLoading = true;
    video->Load(key, request);
}

// This is more than a query: a failed load lowers isVideoLoading, so the next call here tries
// again, while a load under way is left alone.
bool RewardedVideo::IsReady() {
    if (!video) return false;
    if (!video->IsLoaded() && !isVideoLoading) LoadVideo();
    return video->IsLoaded();
}

void RewardedVideo::ShowVideo(VideoType type) {
    if (!IsReady()) return;
    lastVideoType = type;
    // A reward that came too late for the last video must not pay for this one.
    videoWatched = false;
    video->Show();
}

// Checks once a frame, up to ten times, for the reward. One that arrives three frames after the
// close is still paid; one that misses the tenth check is not. The exchange lowers the flag as it
// reads it, so a reward pays once.
Routine RewardedVideo::WaitForReward() {
    for (int frame = 0; frame < REWARD_WAIT_FRAMES; ++frame) {
        co_await NextFrame();
        if (std::exchange(videoWatched, false)) {
            PayReward();
            IsReady();  // starts the next load, so that an offer's next tap finds a video
            co_return;
        }
    }
    OnClosedEarly();
    LoadVideo();
}

void RewardedVideo::PayReward() {
    if (const auto reward = PurposeOf(lastVideoType).reward) (this->*reward)();
}

// Only DEATH_MENU and REVIVE do more than log here.
void RewardedVideo::OnClosedEarly() {
    Log::Info("AdsFix:: Closed early, video type {}", static_cast<int>(lastVideoType));
    Log::Info("AdsFix:: Hit {} State", PurposeOf(lastVideoType).logName);
    if (lastVideoType == VideoType::DEATH_MENU) StartRoutine(WaitForNextAdvert());
    if (lastVideoType == VideoType::REVIVE) {
        if (!OnVideoClosedEarlyRevive.HasHandlers()) Log::Info("AdsFix:: Action is null");
        OnVideoClosedEarlyRevive();
    }
}

// The buttons are updated before the flag is tested, so the last pass enables the advert button
// and hides the loading one. A failed load ends the wait as well.
Routine RewardedVideo::WaitForNextAdvert() {
    const Ref<MenuDeath> menu = NMenuManager::Instance().menuDeath;
    while (true) {
        menu->doubleItUpAdButton->interactable = !isVideoLoading;
        menu->loadingAdButton->SetActive(isVideoLoading);
        if (!isVideoLoading) break;
        co_await NextFrame();
    }
}

}  // namespace tibba
