/*
 * Shows the daily word, the streak's rewards and a countdown. Show first lets DailyTaskManager
 * bring the word and streak up to date, then fills the texts and tabs from it; nothing of that
 * state is kept here. OnUpdate renews the countdown. Each RewardTab chooses its look from the days
 * completed, and SetLook applies it with sprites taken from the screen.
 */
#include "events/MenuDailyTask.h"

#include "core/AudioManager.h"
#include "core/PlayerData.h"
#include "core/QFUtility.h"
#include "events/DailyTaskManager.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupMissedDailyTask.h"
#include "events/TTDailyEvents.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// The tabs share the screen's sprites through this, so NMenuManager must hold the screen before a
// tab is drawn.
const MenuDailyTask& TheScreen() {
    return *NMenuManager::Instance().menuDailyTask;
}

}  // namespace

void MenuDailyTask::RewardTab::SetUpTab(int day) const {
    const DailyTaskManager& task = DailyTaskManager::Instance();
    // Days count from 0, labels from 1. With two days done and today's place 2, tabs 0 and 1 read
    // DAY 1 and DAY 2 with a tick, and tab 2 reads TODAY_LABEL with its reward; finishing the word
    // adds a tick there but keeps the label.
    const std::string label = day == task.GetCurrentDayIntoStreak() ? TODAY_LABEL : fmt::format("DAY {}", day + 1);
    if (day < task.GetDaysCompleted()) {
        SetAsComplete(label);
    } else {
        SetAsDefault(label);
    }
}

void MenuDailyTask::RewardTab::SetAsDefault(const std::string& label) const {
    // The empty sprite tells SetLook that there is no mark, so the reward stays visible.
    SetLook(label, TheScreen().tabPanelDefault, {});
}

void MenuDailyTask::RewardTab::SetAsComplete(const std::string& label) const {
    SetLook(label, TheScreen().tabPanelComplete, TheScreen().tickSprite);
}

void MenuDailyTask::RewardTab::SetAsIncomplete(const std::string& label) const {
    SetLook(label, TheScreen().tabPanelIncomplete, TheScreen().crossSprite);
}

void MenuDailyTask::RewardTab::SetLook(const std::string& label, const Sprite& background, const Sprite& mark) const {
    tabDayText->SetText(label);
    tabBackImage->sprite = background;
    tickCrossImage->sprite = mark;
    rewardPanel->SetActive(!mark);
    completePanel->SetActive(static_cast<bool>(mark));
}

void MenuDailyTask::Start() {
    IMenu::Start();
    backButton->onClick.Add(this, &MenuDailyTask::BackButtonOnClick);
    missionsButton->onClick.Add(this, &MenuDailyTask::MissionsButtonOnClick);
    weeklyHuntButton->onClick.Add(this, &MenuDailyTask::WeeklyHuntButtonOnClick);
}

void MenuDailyTask::Show() {
    IMenu::Show();
    if (MenuMain::hasClickedMissions().Value()) newIcon->SetActive(false);

    DailyTaskManager::Instance().CheckForWordReset();
    ShowWord();
    ShowTabs();
    // Cleared only after CheckForWordReset, because a newly drawn word raises the tag; the other
    // way round it would stay up though the player has seen the word.
    PlayerData::ShowingNewDailyMissionTag().SetValue(false);
    weeklyHuntButton->SetActive(NMenuManager::Instance().menuWeeklyHunt->IsOpen());
    PluginInterface::AnalyticsManager::LogPageView("menuDailyTask");
}

void MenuDailyTask::ShowWord() const {
    dailyWordHolder->SetActive(DailyTaskManager::WordAvailable());
    returnTomorrowParentObject->SetActive(!DailyTaskManager::WordAvailable());
    wholeWordText->SetText(DailyTaskManager::Instance().GetCurrentWord());
    collectedLettersText->SetText(DailyTaskManager::Instance().GetCurrentProgress());
}

void MenuDailyTask::ShowTabs() {
    for (int day = 0; day < DailyTaskManager::MAX_STREAK; ++day) {
        // Tabs() has to give the tabs in day order, as the index also picks the rewards.
        const RewardTab& tab = *Tabs()[day];
        tab.tabCoinRewardText->SetText(Grouped(DailyTaskManager::coinRewards[day]));
        tab.tabGemRewardText->SetText(Grouped(DailyTaskManager::gemRewards[day]));
        tab.SetUpTab(day);
    }
}

void MenuDailyTask::OnUpdate() {
    const TimeSpan remaining = TTDailyEvents::GetTimeRemaining();
    if (remaining.Seconds() == previousSecond) return;
    previousSecond = remaining.Seconds();

    const std::string text = QFUtility::FormattedStringFromTimespan(remaining);
    timeRemainingText->SetText(text);
    // The popup gets the same text, so the two countdowns agree.
    NMenuManager::Instance().popupMissedDailyTask->SetTimeRemaining(text);
}

void MenuDailyTask::OnBackButtonPressed() {
    // The on-screen button goes back without this check.
    if (CheckIfCanGoBack()) BackButtonOnClick();
}

void MenuDailyTask::BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().ReturnToMainOrDeathMenu();
}

void MenuDailyTask::MissionsButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayMissionsMenu();
}

void MenuDailyTask::WeeklyHuntButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayWeeklyMenu();
}

}  // namespace tibba
