/*
 * Refreshes the main menu each time it is shown and passes its button presses on, mostly to the
 * menu manager. Show does what a player in the tutorial needs too; timers, event buttons, popups
 * and the full-screen advert wait in ShowAfterTutorial until the tutorial is finished. What comes
 * up unasked is held back by flags, some kept here, such as isFirstShow and hasShownCollect, and
 * some in GameData. Adverts answer through events wired in Start, so a video's gem is paid in
 * OnVideoGivenReward and not where the button is handled.
 */
#include "menus/MenuMain.h"

#include "content/RemoteConfigData.h"
#include "content/TTCharacterData.h"
#include "content/TTTheme.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/QFUtility.h"
#include "core/StaticField.h"
#include "core/ui/WidgetUtilities.h"
#include "events/AstrotibbaEvent.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupWatchAdsForCharacter.h"
#include "events/RorirBearEvent.h"
#include "events/TTDailyEvents.h"
#include "events/TTRewards.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "run/csTibbaRun.h"
#include "services/CloudSaveSyncPanel.h"
#include "services/ConsentFormPopup.h"
#include "services/InterstitialAdvert.h"
#include "services/PluginInterface.h"
#include "services/QFAchievementManager.h"
#include "services/RewardedVideo.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

using Analytics = PluginInterface::AnalyticsManager;

constexpr float TIMER_REFRESH_SECONDS = 45;
constexpr float SPACE_POPUP_DELAY_SECONDS = 0.5f;
constexpr int COSTUME_OFFER_FROM_OPENING = 2;
constexpr int DAILY_GEMS = 1;

NMenuManager& Menus() {
    return NMenuManager::Instance();
}

RewardedVideo& Video() {
    return PluginInterface::AdsInstance().rewardedVideoInstance();
}

InterstitialAdvert& Interstitial() {
    return PluginInterface::AdsInstance().interstitialMainMenuInstance();
}

void PlayForwardSound() {
    AudioManager::Instance().PlayMenuForward();
}

void AskForConsentIfNeeded() {
    // While the cloud-save comparison is up the form is held back, so the two do not compete. The
    // test is made again the next time the menu is shown.
    if (!ConsentFormPopup::hasPickedConsent().Value() && ConsentFormPopup::isInEEAOrUnknown() &&
        !CloudSaveSyncPanel::Instance().IsShowing()) {
        Menus().DisplayConsentForm();
    }
}

void OnQuitAnswered(QFMsgBoxResponse answer) {
    if (answer == QFMsgBoxResponse::YES) Application::Quit();
}

}  // namespace

// IMenu reads this flag too, to decide whether to keep room for a banner below the mission panel.
LocalPrefsBool& MenuMain::hasClickedMissions() {
    return StaticField([] { return LocalPrefsBool("hasClickedMissionsNew", false, true); });
}

void MenuMain::Start() {
    IMenu::Start();
    WireButtons();
    WireAdverts();
    AudioManager::Instance().PlayAmbientStreet();
    // ShowAfterTutorial uses the result to decide whether the gem video is offered.
    UpdateDailyGemAvailability();
    SetUpCostumeOffers();
}

void MenuMain::WireButtons() {
    playButton->onClick.Add(this, &MenuMain::PlayButtonOnClick);
    boostsButton->onClick.Add(this, &MenuMain::BoostsButtonOnClick);
    settingsButton->onClick.Add(this, &MenuMain::SettingsButtonOnClick);
    charactersButton->onClick.Add(this, &MenuMain::CharactersButtonOnClick);
    tasksButton->onClick.Add(this, &MenuMain::DailyTaskButtonOnClick);
    missionsButton->onClick.Add(this, &MenuMain::MissionsOnClick);
    collectableButton->onClick.Add(this, &MenuMain::CollectableButtonOnClick);
    dailyEventsButton->onClick.Add(this, &MenuMain::DailyEventsButtonOnClick);
    gachaMachineButton->onClick.Add(this, &MenuMain::GachaMachineButtonOnClick);
    rorirBearEventButton->onClick.Add(this, &MenuMain::RorirBearEventOnClick);
    astrotibbaEventButton->onClick.Add(this, &MenuMain::AstrotibbaEventOnClick);
    youtubeButton->onClick.Add(this, &MenuMain::YoutubeButtonOnClick);
    fbInstaAd->onClick.Add(this, &MenuMain::FBInstaButtonOnClick);
    videoButton->onClick.Add(this, &MenuMain::GemVideoButtonOnClick);
    videoDoubleCoinsButton->onClick.Add(this, &MenuMain::VideoDoubleCoinsOnClick);
}

void MenuMain::WireAdverts() {
    Video().OnVideoWatchedMainMenu.Add(this, &MenuMain::OnVideoGivenReward);
    Interstitial().OnIniterstitialOpened.Add(this, &MenuMain::OnInterstitialPresented);
    Interstitial().OnIniterstitialClosed.Add(this, &MenuMain::OnInterstitialDismissed);
}

void MenuMain::SetUpCostumeOffers() {
    const CharacterData& huntPrize = *TTTheme::Instance().CurrentTheme().CollectableCharacter;
    collectableCharacterHeadImage->sprite = huntPrize.characterHeadSprite;
    collectableCharacterNameText->SetText("UNLOCK\n" + ToUpper(huntPrize.Name));

    if (TTDailyEvents::GetCurrentDay() == static_cast<int>(DayOfWeek::Thursday)) {
        // Filled on Thursdays only. On other days it stays as it was, and CharactersButtonOnClick
        // takes an empty value as no offer.
        specialCharacter = TTDailyEvents::Instance().GetThursdayCharacterOffer().ID;
        // A negative ID stands for no offer, so there is nothing for the calendar icon to point
        // to.
        if (*specialCharacter < 0) characterButtonCalendarIcon->SetActive(false);
    }
}

void MenuMain::Show() {
    GameData& game = GameData::Instance();
    const bool finishedTutorial = game.finishedTutorial.Value();
    for (const Ref<GameObject>& object : hideOnFirstPlay) object->SetActive(finishedTutorial);
    if (hasClickedMissions().Value()) newIcon->SetActive(false);
    IMenu::Show();

    const bool isOnline = Device::Current().IsOnline();
    videoDoubleCoinsButton->SetActive(isOnline);
    // Showing this menu without a connection ends a temporary double-coins period, not just the
    // button that offers it.
    if (!isOnline) game.hasTempDoubleCoins.SetValue(false);
    gachaAlertIcon->SetActive(PlayerData::Gacha() > 0);
    // During the tutorial isFirstShow is left alone, so the first showing after it still counts as
    // the first.
    if (finishedTutorial) ShowAfterTutorial();
}

void MenuMain::ShowAfterTutorial() {
    StartRoutine(UpdateTimers());
    AskForConsentIfNeeded();
    UpdateEventButtons();
    highScoreText->SetText(PlayerData::BestScore().ToGroupedString());
    // Achievements earned in the last run raise it already for the next.
    GameData::CalculateMultiplier();
    RichTextLabelExtension::SetSpriteGlyphText(*multiplierText, "x" + Grouped(GameData::GetCurrentInGameMultiplier()));
    ShowPopups();
    QFAchievementManager::Instance().SendAchievementsToGameCenter();
    UpdateCollectableCostumeButton();
    // Needs both a loaded video and a gem not yet taken today.
    videoButton->SetActive(Video().IsReady() && isGemDailyRewardAvailable);
    if (RemoteConfigData::AwardsOnOff()) AwardManager::Instance().ResetOneRuns();
    // The first showing never tries an advert; that moment belongs to the costume offer in
    // ShowPopups.
    if (showInterstitial && !isFirstShow) TryShowInterstitial();

    // Cleared only after TryShowInterstitial has had the chance to read it; any earlier and the
    // advert after a run would be lost.
    GameData::HasJustBeenInRun() = false;
    // Comes after ShowPopups and the advert test, since both ask whether this is the first
    // showing.
    isFirstShow = false;
    Analytics::LogPageView("menuMain");
}

void MenuMain::UpdateEventButtons() const {
    // Switches the button's parent, so whatever else the parent holds appears and disappears with
    // it.
    rorirBearEventButton->transform().Parent()->SetActive(RorirBearEvent::IsEventActive());
    astrotibbaEventButton->SetActive(Menus().popupAstrotibbaEvent->IsEventActive());

    const bool isOnline = Device::Current().IsOnline();
    youtubeButton->SetActive(GameData::isYoutubeLinkActive() && isOnline);
    fbInstaAd->SetActive(GameData::isFBInstaLinkActive() && isOnline);
}

void MenuMain::UpdateCollectableCostumeButton() const {
    const csTibbaRun& run = csTibbaRun::Instance();
    const MenuWeeklyHunt& hunt = *Menus().menuWeeklyHunt;
    collectableCounterText->SetText(hunt.GetAmountString());
    collectableButtonImage->sprite = run.monthlyArt->PickupTemplates.collectablesTokenSprite;
    collectableButton->SetActive(hunt.IsOpen());
}

// Writes both countdowns at once and then every 45 seconds. The loop ends at the first wake-up
// that finds the panel off.
Routine MenuMain::UpdateTimers() {
    while (Panel->IsActiveInHierarchy()) {
        const TimeSpan dailyLeft = TTDailyEvents::GetTimeRemaining();
        // Turns negative once the event is over, which is why the test below compares with zero by
        // "less or equal".
        const TimeSpan bearLeft = Menus().popupRorirBearEvent->eventEndTime.Value() - DateTime::Now();
        dailyEventTimeRemainingText->SetText(QFUtility::FormattedStringFromTimespan(dailyLeft));
        rorirBearTimeRemainingText->SetText(QFUtility::FormattedStringFromTimespan(bearLeft));
        // An empty TimeSpan is zero. The icon goes only when both countdowns have run out; an hour
        // left on either one keeps it.
        if (dailyLeft <= TimeSpan() && bearLeft <= TimeSpan()) characterButtonCalendarIcon->SetActive(false);
        co_await Seconds(TIMER_REFRESH_SECONDS);
    }
}

// Chooses what comes up unasked. The first showing can bring only the costume offer; later ones
// check the space event and then, while collectables are active, bring either the hunt or the
// daily event.
void MenuMain::ShowPopups() {
    if (isFirstShow) {
        OfferCostumeForVideos();
        return;
    }
    // Started before the collectables test, so the space event is checked even when there is no
    // hunt.
    StartRoutine(DelayedAstotibbaPopup());
    if (!MenuWeeklyHunt::isCollectablesActive) return;

    // The exchange stands first, so the hunt's one chance is used up on this pass even if the
    // prize is already unlocked or the cut-off date has gone by. Later passes go to the daily
    // event.
    const bool isHuntDue = !std::exchange(hasShownCollect, true) && !Menus().menuWeeklyHunt->HasUnlocked() &&
                           DateTime::Now() <= csTibbaRun::Instance().monthlyCollectableCutOffDate;
    if (isHuntDue) {
        StartRoutine(OpenHuntAfterTransition());
    } else {
        TTDailyEvents::Instance().DisplayDailyEvent();
    }
}

void MenuMain::OfferCostumeForVideos() {
    // The offer starts with the second opening of the game: a count of 1 returns here, 2 goes on.
    if (hasShownAdsForChar || PlayerData::NumberOfTimesOpened() < COSTUME_OFFER_FROM_OPENING) return;
    if (!RemoteConfigData::ShowCharacterVideoReward() || Menus().popupWatchAdsForChar->hasUnlocked.Value()) return;
    if (CloudSaveSyncPanel::Instance().IsShowing()) return;
    // Set only after the tests above, so a pass that returned early does not count as an offer
    // made.
    hasShownAdsForChar = true;
    Menus().DisplayWatchAdsForCharacterPopup();
}

Routine MenuMain::DelayedAstotibbaPopup() {
    co_await Seconds(SPACE_POPUP_DELAY_SECONDS);
    // Asked after the delay and not before it, so the answer is fresh when the popup opens.
    if (Menus().popupAstrotibbaEvent->CheckIfNewDayUnlocked()) Menus().DisplayAstrotibbaEvent();
}

/// This menu is shown from inside a transition, during which a push would be ignored.
Routine MenuMain::OpenHuntAfterTransition() {
    co_await EndOfFrame();
    Menus().DisplayWeeklyMenu();
}

void MenuMain::UpdateDailyGemAvailability() {
    // A stored text that is no date becomes the earliest date, which makes the gem available.
    const DateTime lastGem = DateTime::Parse(MainMenuGemDate.Value()).value_or(DateTime::Min());
    // Compares calendar days, not hours: a gem taken at 23:50 can be earned again from midnight.
    isGemDailyRewardAvailable = lastGem.Date() < DateTime::Today();
}

void MenuMain::OnVideoGivenReward() {
    AudioManager::Instance().ResumeAllAudio();
    videoButton->SetActive(false);
    // A second reward event on the same day ends here, with the button hidden and nothing paid.
    if (!isGemDailyRewardAvailable) return;
    // Has to be stored before UpdateDailyGemAvailability runs below, which reads it back and
    // closes the offer until tomorrow.
    MainMenuGemDate.SetValue(DateTime::Today().ToString());
    TTRewards::AwardGems(DAILY_GEMS);
    UpdateDailyGemAvailability();
}

void MenuMain::TryShowInterstitial() {
    if (!PlayerData::ShowingAds().Value() || GameData::IsInTutorial()) return;
    // An advert needs a fresh launch or a run just finished. Coming back from another menu is not
    // enough once the launch has been used up.
    if (!GameData::HasLaunched() && !GameData::HasJustBeenInRun()) return;
    // Spends the launch, so from now on only a return from a run qualifies.
    GameData::HasLaunched() = false;
    Interstitial().ShowIntersitial();
}

void MenuMain::OnInterstitialPresented() {
    Menus().interstitialBlocker->SetActive(true);
}

void MenuMain::OnInterstitialDismissed() {
    Menus().interstitialBlocker->SetActive(false);
}

// Takes the blocker away on pausing and on resuming alike, so it comes off even if the advert's
// closed event does not arrive.
void MenuMain::OnApplicationPause(bool /*paused*/) {
    OnInterstitialDismissed();
}

void MenuMain::OnBackButtonPressed() {
    if (!CheckIfCanGoBack()) return;
    // Saved before the question is put, because OnQuitAnswered quits without saving.
    PlayerData::SaveAll();
    QFMsgBox::Show("Are You Sure?", "Tibba still needs you to help her!\nAre you sure you want to quit?",
                   QFMsgBoxType::YES_NO, OnQuitAnswered);
}

void MenuMain::PlayButtonOnClick() {
    Menus().PlayGame();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.MenuBongoTry);
}

void MenuMain::BoostsButtonOnClick() {
    Menus().DisplayBoostsMenu();
    PlayForwardSound();
}

void MenuMain::SettingsButtonOnClick() {
    Menus().DisplaySettingsPopup(true);
}

void MenuMain::CharactersButtonOnClick() {
    // No offer is treated like ID 0, and only an ID of 1 or more opens one. With an offer of 7,
    // the first press opens costume 7 and the next ones the selected costume.
    const int offered = specialCharacter.value_or(0);
    // The flag is tested last, so a press while there is no offer does not use it up.
    const bool opensOffer = offered >= 1 && std::exchange(firstCharacterButtonClickThisPlay, false);
    Menus().DisplayCharacterSelectMenu(opensOffer ? TTCharacterData::Instance().GetDataForID(offered)
                                                  : TTCharacterData::Selected());
    PlayForwardSound();
}

void MenuMain::DailyTaskButtonOnClick() {
    Menus().DisplayDailyTaskMenu();
    PlayForwardSound();
}

void MenuMain::MissionsOnClick() {
    PlayForwardSound();
    Menus().DisplayMissionsMenu();
}

void MenuMain::CollectableButtonOnClick() {
    Menus().DisplayWeeklyMenu();
    Analytics::LogEvent("PressedMonthlyButtonMainMenu", "PressedMonthlyButtonMainMenu", "");
    PlayForwardSound();
}

void MenuMain::DailyEventsButtonOnClick() {
    Menus().DisplayDailyEventPopup();
    PlayForwardSound();
}

void MenuMain::GachaMachineButtonOnClick() {
    Menus().DisplayMysteryPrizePopup();
}

void MenuMain::RorirBearEventOnClick() {
    Menus().DisplayRorirBearEventPopup();
}

void MenuMain::AstrotibbaEventOnClick() {
    Menus().DisplayAstrotibbaEvent();
}

void MenuMain::YoutubeButtonOnClick() {
    // UpdateEventButtons shows this button only when the link is active and the device is online,
    // so neither is tested again here.
    Device::Current().OpenLink(GameData::youtubeLink());
}

void MenuMain::FBInstaButtonOnClick() {
    Device::Current().OpenLink(GameData::FBInstaLink());
}

void MenuMain::GemVideoButtonOnClick() {
    // Only starts the video; the gem is paid when OnVideoWatchedMainMenu calls OnVideoGivenReward.
    Video().ShowVideo(VideoType::MAIN_MENU);
}

void MenuMain::VideoDoubleCoinsOnClick() {
    Menus().DisplayVideoDoubleCoinsPopup();
    Analytics::LogEvent("VideoDoubleCoins", "MenuOpened", "Menu Opened");
}

}  // namespace tibba
