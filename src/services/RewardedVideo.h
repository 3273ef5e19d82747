#pragma once

#include <string>

#include "services/AdvertClient.h"

namespace tibba {

/// What a video is shown for.
enum class VideoType {
    NONE,
    GATCHA,
    DEATH_MENU,
    FREE_STUFF,
    REVIVE,
    MAIN_MENU,
    DAILY_TASK,
    CHARACTER_REWARD,
    DOUBLE_COINS_VIDEO
};

/// The video that players watch for a reward. A screen shows it for a purpose, and that purpose's event pays.
class RewardedVideo : public Component {
public:
    Event<> OnVideoOpened;
    Event<> OnVideoWatchedGatcha;
    Event<> OnVideoWatchedDeathMenu;
    Event<> OnVideoWatchedFreeStuff;
    Event<> OnVideoWatchedRevive;
    Event<> OnVideoWatchedMainMenu;
    Event<> OnVideoWatchedDailyTask;
    Event<> OnVideoWatchedCharacterAd;
    Event<> OnVideoWatchedDoubleCoins;
    Event<> OnVideoClosedEarlyRevive;

    VideoType lastVideoType = VideoType::NONE;
    bool isVideoLoading = false;

    void Create(const std::string& androidKey, const std::string& iOSkey);
    /// "0" allows personalised adverts and "1" does not, from the next load on.
    void SetConsent(const std::string& newConsent);
    void LoadVideo();
    /// Starts a load when there is no video and none is on its way.
    bool IsReady();
    /// Does nothing unless a video is ready.
    void ShowVideo(VideoType type);

private:
    void CreateVideo();
    void ListenToVideo();
    Routine WaitForReward();
    void PayReward();
    void OnClosedEarly();
    Routine WaitForNextAdvert();

    std::string key;
    Ref<FullScreenAd> video;
    AdRequest request;
    bool videoWatched = false;
};

}  // namespace tibba
