/*
 * Opens the game's menus and popups and passes display updates on to the play menu. Full menus go
 * through PushMenu, while popups and the settings are shown with their own Present. Values that a
 * screen depends on, such as a price or an option, are set before it is opened. The methods return
 * without waiting for the player, so code that must act after a menu closes has to watch for that
 * itself, as EnsureMenuIsDismissed does.
 */
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "events/AstrotibbaEvent.h"
#include "events/MenuDailyTask.h"
#include "events/MenuFreeStuff.h"
#include "events/MenuMysteryBox.h"
#include "events/MenuMysteryPrize.h"
#include "events/MenuStore.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupDailyEvent.h"
#include "events/PopupMissedDailyTask.h"
#include "events/PopupNotEnoughCoins.h"
#include "events/PopupNotEnoughGacha.h"
#include "events/PopupVideoDoubleCoins.h"
#include "events/PopupWatchAdsForCharacter.h"
#include "events/RorirBearEvent.h"
#include "menus/MenuDeath.h"
#include "menus/MenuHouseAd.h"
#include "menus/MenuMain.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/MenuSettings.h"
#include "menus/NMenuManager.h"
#include "progression/MenuAchievements.h"
#include "progression/MenuAwards.h"
#include "progression/MenuBoosts.h"
#include "progression/MenuCharacter.h"
#include "progression/MenuMissions.h"
#include "services/CloudSavePopups.h"
#include "services/ConsentFormPopup.h"
#include "services/PluginInterface.h"
#include "services/QFAchievementManager.h"

namespace tibba {

void NMenuManager::DisplayMainMenu() {
    PushMenu(menuMain);
}

void NMenuManager::DisplayAchievementsMenu() {
    AudioManager::Instance().PlayMenuForward();
    PushMenu(menuAchievements);
}

void NMenuManager::DisplayAwardsMenu() {
    PushMenu(menuAwards);
}

void NMenuManager::DisplayDailyTaskMenu() {
    PushMenu(menuDailyTask);
}

void NMenuManager::DisplayLevelEndMenu() {
    // The flag belongs to the main menu, not to the menu pushed here. Ending a run and pausing one
    // both set it.
    menuMain->showInterstitial = true;
    PushMenu(menuDeath);
}

void NMenuManager::DisplayMissionsMenu() {
    // Achievements are checked before the push, so the check has already been made when the menu
    // opens.
    QFAchievementManager::Instance().CheckAchievements();
    PushMenu(menuMissions);
}

void NMenuManager::DisplayStoreMenu() {
    PushMenu(menuStore);
}

void NMenuManager::DisplayPauseMenu() {
    menuMain->showInterstitial = true;
    PushMenu(menuPause);
}

void NMenuManager::DisplayPlayMenu() {
    pressedPlayAgain = false;
    // The tutorial starts without an achievement check.
    if (!GameData::IsInTutorial()) QFAchievementManager::Instance().CheckAchievements();
    PushMenu(menuPlay);
}

void NMenuManager::DisplayBoostsMenu() {
    PushMenu(menuBoosts);
}

void NMenuManager::DisplayCharacterSelectMenu() {
    PushMenu(menuCharacter);
}

// Opens the character menu with the given costume already selected.
void NMenuManager::DisplayCharacterSelectMenu(const CharacterData& costume) {
    // A push during a transition is dropped, so selecting the skin then would change the menu's
    // selection without the menu opening.
    if (!isTransitioning) menuCharacter->ForceSkinSelect(costume.ID);
    DisplayCharacterSelectMenu();
}

void NMenuManager::DisplayFreeStuffMenu() {
    PushMenu(menuFreeStuff);
}

void NMenuManager::DisplayMysteryBoxMenu() {
    // Opening the box counts as not following a death by default. ShowTokenReward sets the flag to
    // true after this call, so the reset must stay in this method and not run later.
    mysteryBoxAfterDeath = false;
    PushMenu(menuMysteryBox);
}

void NMenuManager::DisplayWeeklyMenu() {
    PushMenu(menuWeeklyHunt);
}

// Does not check that there is an advert to show; TryShowHouseAd makes sure of one with an image
// before calling.
void NMenuManager::DisplayHouseAdMenu() {
    PluginInterface::AnalyticsManager::LogEvent("HouseAd", "ShownHouseAd", "House Ad Displayed");
    PushMenu(menuHouseAd);
}

void NMenuManager::OpenResurrectionMenu() {
    PushMenu(menuResurrection, true);
}

// The caller decides whether the cloud save option is offered, and the choice is stored anew on
// each call, so nothing carries over from the last opening.
void NMenuManager::DisplaySettingsPopup(bool withClouds) {
    menuSettings->showWithCloudSaveOption = withClouds;
    menuSettings->Present(false);
}

void NMenuManager::DisplayWatchAdsForCharacterPopup() {
    popupWatchAdsForChar->Present(false);
}

void NMenuManager::DisplayCloudSaveTogglePopup() {
    popupCloudSaveToggle->Present(true);
}

void NMenuManager::DisplayMysteryPrizePopup() {
    menuMysteryPrize->Present(false);
}

void NMenuManager::DisplayMissedDailyTaskPopup() {
    popupMissedDailyTask->Present(false);
}

void NMenuManager::DisplayDailyEventPopup() {
    popupDailyEvent->Present(false);
}

void NMenuManager::DisplayConsentForm() {
    popupConsent->Present(true);
}

void NMenuManager::DisplayVideoDoubleCoinsPopup() {
    popupVideoDoubleCoins->Present(false);
}

void NMenuManager::DisplayRorirBearEventPopup() {
    popupRorirBearEvent->Present(false);
}

void NMenuManager::DisplayAstrotibbaEvent() {
    popupAstrotibbaEvent->Present(false);
}

// The cost is the full price of the refused purchase, not the amount that is lacking: with 30
// coins and a price of 100, the popup receives 100.
void NMenuManager::DisplayNotEnoughCoinsPopup(int cost) {
    popupNotEnoughCoins->purchaseCost = cost;
    popupNotEnoughCoins->Present(true);
}

void NMenuManager::DisplayNotEnoughGachaPopup(int cost) {
    popupNotEnoughGacha->SetPurchaseCost(cost);
    popupNotEnoughGacha->Present(true);
}

void NMenuManager::OnHideStartingConsumables() {
    menuPlay->HideStartingConsumables();
}

void NMenuManager::OnResurrectionUsed() {
    menuPlay->UpdateResurrectionDisplay();
}

// Redraws the play menu only. The balance labels of the other menus are refreshed by
// UpdateMenuCoinDisplay.
void NMenuManager::UpdateCoinDisplay() {
    menuPlay->UpdateCoinDisplay();
}

void NMenuManager::UpdateMultiplierDisplay() {
    menuPlay->UpdateMultiplierDisplay();
}

void NMenuManager::SetPlayResumeCountdown() {
    Log::Info("NonPlay: SetPlayREsumeCountdown() WaitForPauseResume");
    // The countdown is a routine of the play menu but is started on this manager, and the call
    // returns before it has finished.
    StartRoutine(menuPlay->WaitForPauseResume());
}

// The reference is to the manager's own menu, so menuResurrection must be set before this is
// called.
MenuResurrection& NMenuManager::GetResurrectionMenu() const {
    return *menuResurrection;
}

}  // namespace tibba
