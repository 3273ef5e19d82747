/*
 * Sets up the award panels once, after a delay, and then refreshes and sorts them at each showing.
 * The setup runs as a routine begun in Start, so the screen can be shown before any panel has been
 * made.
 */
#include "progression/MenuAwards.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/MenuActions.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// Time for the remote configuration, which names the awards, to arrive.
constexpr float SET_UP_DELAY = 5;
constexpr float SET_UP_DELAY_IN_TUTORIAL = 15;

void Leave() {
    NMenuManager::Instance().PopMenu(true);
    MenuActions::PlayBongo();
}

}  // namespace

void MenuAwards::Start() {
    IMenu::Start();
    StartRoutine(SetUpPanels());
    backButton->onClick.Add(Leave);
    playButton->onClick.Add(MenuActions::StartRun);
    charactersButton->onClick.Add([] {
        AudioManager::Instance().PlayMenuBack();
        NMenuManager::Instance().DisplayCharacterSelectMenu();
    });
}

Routine MenuAwards::SetUpPanels() {
    co_await Seconds(GameData::IsInTutorial() ? SET_UP_DELAY_IN_TUTORIAL : SET_UP_DELAY);
    // Read after the wait, so a value that arrives during the delay counts. When it is off, no
    // panels are set up.
    if (!RemoteConfigData::AwardsOnOff()) co_return;
    // The manager is given its base panel before it is asked to set up the panels.
    AwardManager::Instance().basePanel = baseAwardPanel;
    AwardManager::Instance().SetupAwardPanels(AwardDefinition::Awards());
}

void MenuAwards::Show() {
    UpdatePanel();
    IMenu::Show();
    PluginInterface::AnalyticsManager::LogPageView("menuAwards");
}

void MenuAwards::UpdatePanel() {
    Log::Info("Update Panels");
    // Data first, then order, so that sorting works on the refreshed panels.
    AwardManager::Instance().UpdatePanelData();
    AwardManager::Instance().SortPanels();
}

void MenuAwards::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) Leave();
}

}  // namespace tibba
