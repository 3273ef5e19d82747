#pragma once

#include <optional>

#include "core/prefs/LocalPrefs.h"
#include "menus/IMenu.h"

namespace tibba {

/// The home screen. It also decides which popups greet the player, and asks before the game quits.
class MenuMain : public IMenu {
public:
    Ref<Button> playButton, boostsButton, settingsButton, charactersButton, tasksButton, missionsButton;
    Ref<Button> collectableButton, dailyEventsButton, gachaMachineButton, astrotibbaEventButton;
    /// Shown and hidden through its parent.
    Ref<Button> rorirBearEventButton;
    Ref<Button> youtubeButton, fbInstaAd, videoButton, videoDoubleCoinsButton;
    /// Shown once the tutorial has been finished.
    std::vector<Ref<GameObject>> hideOnFirstPlay;
    Ref<GameObject> characterButtonCalendarIcon, gachaAlertIcon;
    Ref<Image> newIcon, collectableButtonImage, collectableCharacterHeadImage;
    Ref<Text> collectableCounterText, collectableCharacterNameText;
    Ref<Text> dailyEventTimeRemainingText, rorirBearTimeRemainingText;
    Ref<Text> highScoreText, multiplierText;

    /// Set once a run has been paused or has ended: from then on the menu may open with an advert.
    bool showInterstitial = false;

    /// The player has seen the missions screen, so its button needs no "new" badge.
    static LocalPrefsBool& hasClickedMissions();

    void Show() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Main Menu"; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void WireButtons();
    void WireAdverts();
    void SetUpCostumeOffers();

    void PlayButtonOnClick();
    void BoostsButtonOnClick();
    void SettingsButtonOnClick();
    void CharactersButtonOnClick();
    void DailyTaskButtonOnClick();
    void MissionsOnClick();
    void CollectableButtonOnClick();
    void DailyEventsButtonOnClick();
    void GachaMachineButtonOnClick();
    void RorirBearEventOnClick();
    void AstrotibbaEventOnClick();
    void YoutubeButtonOnClick();
    void FBInstaButtonOnClick();
    void GemVideoButtonOnClick();
    void VideoDoubleCoinsOnClick();

    void ShowAfterTutorial();
    void UpdateEventButtons() const;
    void UpdateCollectableCostumeButton() const;
    Routine UpdateTimers();

    void ShowPopups();
    void OfferCostumeForVideos();
    Routine DelayedAstotibbaPopup();
    Routine OpenHuntAfterTransition();

    void UpdateDailyGemAvailability();
    void OnVideoGivenReward();
    void TryShowInterstitial();
    void OnInterstitialPresented();
    void OnInterstitialDismissed();

    LocalPrefsString MainMenuGemDate{"MainMenuGemDate", DateTime(2000, 1, 1).ToString(), true};
    bool isFirstShow = true;
    bool isGemDailyRewardAvailable = false;
    bool firstCharacterButtonClickThisPlay = true;
    bool hasShownCollect = false;
    bool hasShownAdsForChar = false;
    /// The ID of Thursday's throwback costume; none on other days.
    std::optional<int> specialCharacter;
};

}  // namespace tibba
