/*
 * Counts rewarded videos towards a costume and unlocks it when the count reaches the configured
 * number. Present picks the costume and draws the offer, the watch button shows a video, and the
 * ad service's callback leads to RewardWatched, which stores the new count. The final video goes
 * through the delayed SetCompleted instead of refreshing the slider directly.
 */
#include "events/PopupWatchAdsForCharacter.h"

#include "content/RemoteConfigData.h"
#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "events/Costumes.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr float COMPLETION_DELAY = 0.2f;

int VideosNeeded() {
    return RemoteConfigData::TotalAdForRewardCharacter();
}

CharacterData* FindOfferedCostume() {
    for (CharacterData* costume : TTCharacterData::Instance().GetOrderedCharacters()) {
        if (costume->ID == RemoteConfigData::AdRewardCharacter()) return costume;
    }
    return nullptr;
}

}  // namespace

void PopupWatchAdsForCharacter::Start() {
    IPopup::Start();
    watchAdButton->onClick.Add(this, &PopupWatchAdsForCharacter::OnWatchButtonPress);
    closeButton->onClick.Add(this, &PopupWatchAdsForCharacter::Dismiss);
    PluginInterface::AdsInstance().rewardedVideoInstance().OnVideoWatchedCharacterAd.Add(
        this, &PopupWatchAdsForCharacter::RewardWatched);
}

void PopupWatchAdsForCharacter::Present(bool forceShow) {
    // Looked for only now, because the remote configuration arrives after the scene has loaded.
    if (!IsQueued()) rewardChar = FindOfferedCostume();
    // Returning before the base Present keeps the popup from opening without a costume, and guards
    // the dereferences below.
    if (!rewardChar) return;

    IPopup::Present(forceShow);
    characterName->SetText(rewardChar->Name);
    description->SetText(fmt::format("Watch {} ads to unlock {}!", VideosNeeded(), rewardChar->Name));
    UpdateProgressSlider();
    SpawnCharacter();
}

void PopupWatchAdsForCharacter::SpawnCharacter() {
    // The previous model goes first, so presenting again does not stack a second one in the
    // holder.
    Destroy(rewardCharModel);
    rewardCharModel =
        SpawnOfferModel(rewardChar->characterTemplate, *characterHolder, rewardChar->selectMenuScaleMultiplier);
}

void PopupWatchAdsForCharacter::UpdateProgressSlider() {
    // The slider's maximum stays at least 1 even if the configured number is 0; the text shows the
    // real number.
    progressSlider->maxValue = static_cast<float>(std::max(VideosNeeded(), 1));
    progressSlider->SetValue(static_cast<float>(totalAdsWatched.Value()));
    progressSliderText->SetText(fmt::format("{}/{}", totalAdsWatched.Value(), VideosNeeded()));

    const bool isEarned = totalAdsWatched >= VideosNeeded();
    // Catches up when the count is already sufficient but the flag is unset, as when the game
    // closed during SetCompleted's delay.
    if (isEarned && !hasUnlocked.Value()) UnlockCharacter();
    const bool isCompleted = isEarned || hasUnlocked.Value();
    completedButton->SetActive(isCompleted);
    watchAdButton->SetActive(!isCompleted);
}

void PopupWatchAdsForCharacter::OnWatchButtonPress() {
    RewardedVideo& video = PluginInterface::AdsInstance().rewardedVideoInstance();
    if (video.IsReady()) {
        video.ShowVideo(VideoType::CHARACTER_REWARD);
    } else {
        QFMsgBox::Show("No Ad Loaded", "Please check connection and try again");
    }
}

void PopupWatchAdsForCharacter::RewardWatched() {
    if (hasUnlocked.Value()) return;
    // With 5 needed and 4 stored, this video makes 5 and starts the completion.
    if (++totalAdsWatched >= VideosNeeded()) {
        StartRoutine(SetCompleted());
    } else {
        UpdateProgressSlider();
    }
    PlayerData::SaveAll();
}

Routine PopupWatchAdsForCharacter::SetCompleted() {
    co_await Seconds(COMPLETION_DELAY);
    UnlockCharacter();
    // Set before the refresh, so UpdateProgressSlider sees a finished offer and does not unlock
    // again.
    hasUnlocked.SetValue(true);
    PlayerData::SaveAll();
    UpdateProgressSlider();
}

void PopupWatchAdsForCharacter::UnlockCharacter() const {
    if (rewardChar && !rewardChar->IsUnlocked()) rewardChar->UnlockAndSelect();
}

}  // namespace tibba
