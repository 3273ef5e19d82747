/*
 * Holds a run behind the pause screen and offers three ways on: back to the run, into the
 * settings, or home. Opening the screen puts the shared game state to Pause and fills in the day's
 * word with its rewards. Resuming shows the play display and asks NMenuManager for a countdown.
 * Going home asks the player first, and the answer handler then ends the run through the
 * singletons alone.
 */
#include "menus/MenuPause.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/QFMsgBox.h"
#include "events/DailyTaskManager.h"
#include "menus/NMenuManager.h"
#include "run/GamePlayer.h"
#include "services/ConsentFormPopup.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

/// The run is given up: nothing of it is banked.
void OnLeaveAnswered(QFMsgBoxResponse response) {
    if (response != QFMsgBoxResponse::YES) return;
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().DisplayMainMenu();
    GamePlayer::Instance().KillPlayer(true);
    NMenuManager::Instance().EndGame();
}

}  // namespace

void MenuPause::Start() {
    IMenu::Start();
    resumeButton->onClick.Add(this, &MenuPause::ResumeButtonOnClick);
    settingsButton->onClick.Add(this, &MenuPause::SettingsOnClick);
    homeButton->onClick.Add(this, &MenuPause::HomeButtonOnClick);
}

void MenuPause::Show() {
    if (!ConsentFormPopup::hasPickedConsent().Value() && ConsentFormPopup::isInEEAOrUnknown()) {
        NMenuManager::Instance().DisplayConsentForm();
    }
    IMenu::Show();
    // Set here as well as in MenuPlay, so that the state is Pause by whatever route this screen
    // was opened.
    GameData::GameState() = GameState::Pause;
    ShowDailyWord();
    PluginInterface::AnalyticsManager::LogPageView("menuPause");
}

void MenuPause::ShowDailyWord() const {
    const bool hasWord = DailyTaskManager::WordAvailable();
    rewardsPanel->SetActive(hasWord);
    wordHolder->SetActive(hasWord);
    returnTomorrowObject->SetActive(!hasWord);
    if (!hasWord) return;

    const DailyTaskManager& task = DailyTaskManager::Instance();
    // The streak is an index into the reward tables, so it is held between 0 and MAX_STREAK - 1. A
    // count of MAX_STREAK or more goes on showing the last day's rewards.
    const auto day = static_cast<std::size_t>(std::clamp(task.GetDaysCompleted(), 0, DailyTaskManager::MAX_STREAK - 1));
    wholeWordText->SetText(task.GetCurrentWord());
    collectedLettersText->SetText(task.GetCurrentProgress());
    wordGemRewardText->SetText(Grouped(DailyTaskManager::gemRewards[day]));
    wordCoinRewardText->SetText(Grouped(DailyTaskManager::coinRewards[day]));
}

void MenuPause::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) ResumeButtonOnClick();
}

// Does not set the state to Playing itself: MenuPlay::WaitForPauseResume does that at the end of
// its countdown.
void MenuPause::ResumeButtonOnClick() {
    NMenuManager::Instance().DisplayPlayMenu();
    NMenuManager::Instance().SetPlayResumeCountdown();
    AudioManager::Instance().PlayMenuForward();
}

void MenuPause::SettingsOnClick() {
    gachaShine->SetActive(false);
    NMenuManager::Instance().DisplaySettingsPopup(false);
}

void MenuPause::HomeButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    QFMsgBox::Show("Main Menu", "Are you sure you want to go back to the menu?", QFMsgBoxType::YES_NO, OnLeaveAnswered);
}

}  // namespace tibba
