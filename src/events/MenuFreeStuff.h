#pragma once

#include <optional>

#include "core/prefs/LocalPrefs.h"
#include "menus/IMenu.h"

namespace tibba {

enum class RewardType { Coins, Gems, Random };

/// A row that pays for every video watched.
struct VideoReward {
    Ref<Button> watchButton;
    Ref<Text> rewardText;
    /// Random is settled by the first video paid, for as long as the game runs.
    RewardType rewardType = RewardType::Coins;
    int coinsRewardAmount = 0;

    void Init(Event<>::Handler onWatch) const;
    /// Pays for a video.
    void OnClickButton();
};

/// A row that opens a link, and pays coins the first time.
struct SocialMediaReward {
    int id = 0;
    Ref<Button> likeButton;
    Ref<GameObject> disableOnComplete, completedTick;
    Ref<Text> rewardText;
    RewardType rewardType = RewardType::Coins;
    int rewardAmount = 0;
    std::string link;
    /// Such a row never pays, and always shows as done.
    bool isFacebook = false;
    std::optional<LocalPrefsBool> isCompleted;

    void Init();
    void OnClickButton();

private:
    void ShowState() const;
};

/// The free-rewards screen.
class MenuFreeStuff : public IMenu {
public:
    Ref<Button> backButton, boostsButton, storeButton;
    Ref<GameObject> randomRewardPanel;
    VideoReward randomRewardVideo;
    SocialMediaReward TTRFacebookButton, TTRTwitterButton, TTRYoutubeButton, QFFacebookButton;

    void Show() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "OfferWall"; }

    void BackButtonOnClick();
    void BoostButtonOnClick();
    void StoreButtonOnClick();
    static void ShowRandomRewardVideo();

protected:
    void Start() override;
};

}  // namespace tibba
