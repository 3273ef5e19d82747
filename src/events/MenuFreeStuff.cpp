/*
 * Pays the player for watching a video and for opening social links. Start wires everything once:
 * each link row builds its stored flag and handles its own presses, while the video row's button
 * merely starts a video, and the ad service's watched event pays for it later. Show decides on
 * each opening whether the video panel is visible, and the remaining buttons lead to other menus.
 */
#include "events/MenuFreeStuff.h"

#include "core/AudioManager.h"
#include "events/TTRewards.h"
#include "menus/NMenuManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {

void VideoReward::Init(Event<>::Handler onWatch) const {
    // A Random row gets no amount, since the choice between coins and gems is still open.
    if (rewardType != RewardType::Random) rewardText->SetText(Grouped(coinsRewardAmount));
    watchButton->onClick.Add(std::move(onWatch));
}

void VideoReward::OnClickButton() {
    AudioManager::Instance().ResumeAllAudio();
    // A draw of 1 gives gems, anything else coins. The result is written back, so later calls skip
    // the draw.
    if (rewardType == RewardType::Random) rewardType = Random::Range(0, 2) == 1 ? RewardType::Gems : RewardType::Coins;
    if (rewardType == RewardType::Gems) {
        TTRewards::AwardGems(1);
    } else {
        TTRewards::AwardCoins(coinsRewardAmount);
    }
}

void SocialMediaReward::Init() {
    if (rewardText) rewardText->SetText(Grouped(rewardAmount));
    // The id makes the key, so row 3 uses isCompleted3, and two rows with the same id would use
    // the same key.
    isCompleted.emplace("isCompleted" + std::to_string(id), false, true);
    if (isFacebook) isCompleted->SetValue(true);
    // The handler holds a copy of the row, so the flag must exist by now, and later changes to the
    // row's own fields do not reach a press.
    likeButton->onClick.Add([row = *this]() mutable { row.OnClickButton(); });
    ShowState();
}

void SocialMediaReward::OnClickButton() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Init makes it before it wires the button
    LocalPrefsBool& completed = *isCompleted;
    if (!completed.Value()) {
        // Marked before paying, so that a second press only opens the link.
        completed.SetValue(true);
        ShowState();
        if (!isFacebook) TTRewards::AwardCoins(rewardAmount);
    }
    Device::Current().OpenLink(link);
}

void SocialMediaReward::ShowState() const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Init makes it first
    const bool completed = isCompleted->Value();
    if (!isFacebook && disableOnComplete) disableOnComplete->SetActive(!completed);
    completedTick->SetActive(completed);
}

void MenuFreeStuff::Start() {
    IMenu::Start();
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedFreeStuff.Add(
        this, [this] { randomRewardVideo.OnClickButton(); });
    randomRewardVideo.Init(ShowRandomRewardVideo);
    for (SocialMediaReward* row : {&TTRFacebookButton, &TTRTwitterButton, &TTRYoutubeButton, &QFFacebookButton}) {
        row->Init();
    }
    backButton->onClick.Add(this, &MenuFreeStuff::BackButtonOnClick);
    boostsButton->onClick.Add(this, &MenuFreeStuff::BoostButtonOnClick);
    storeButton->onClick.Add(this, &MenuFreeStuff::StoreButtonOnClick);
}

void MenuFreeStuff::Show() {
    IMenu::Show();
    randomRewardPanel->SetActive(Device::Current().IsOnline());
    PluginInterface::AnalyticsManager::LogPageView("menuFreeStuff");
}

void MenuFreeStuff::ShowRandomRewardVideo() {
    PluginInterface::AdsInstance().rewardedVideoInstance().ShowVideo(VideoType::FREE_STUFF);
}

void MenuFreeStuff::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) BackButtonOnClick();
}

void MenuFreeStuff::BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().ReturnToMainOrDeathMenu();
}

void MenuFreeStuff::BoostButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayBoostsMenu();
}

void MenuFreeStuff::StoreButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayStoreMenu();
}

}  // namespace tibba
