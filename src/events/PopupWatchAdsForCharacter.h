#pragma once

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

class CharacterData;

/// Offers one costume, chosen by the remote configuration, for a number of videos.
class PopupWatchAdsForCharacter : public IPopup {
public:
    Ref<Slider> progressSlider;
    Ref<Text> progressSliderText, characterName, description;
    Ref<Button> watchAdButton, closeButton;
    Ref<GameObject> completedButton;
    Ref<Transform> characterHolder;

    /// The offer has been completed, and is closed for good.
    LocalPrefsBool hasUnlocked{"HasUnlockedAdRewardChar", false, false};

    /// Presents nothing when the carousel has no such costume.
    void Present(bool forceShow) override;
    void OnWatchButtonPress();
    void RewardWatched();
    void UpdateProgressSlider();

protected:
    void Start() override;

private:
    void SpawnCharacter();
    void UnlockCharacter() const;
    Routine SetCompleted();

    LocalPrefsInt totalAdsWatched{"TotalRewardAdsForCharWatched", 0, false};
    CharacterData* rewardChar = nullptr;  // owned by the catalogue
    Ref<GameObject> rewardCharModel;
};

}  // namespace tibba
