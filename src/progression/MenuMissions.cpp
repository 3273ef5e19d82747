/*
 * Runs the missions menu: wires its buttons, brings the mission ladder up to date on showing, and
 * fills in the total and the multiplier. Show depends on its order, since
 * Mission::UpdateCurrentMissionSet can change both the set on display and the new-mission tag.
 * Hide records the visit and asks for a cloud save.
 */
#include "progression/MenuMissions.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/ui/WidgetUtilities.h"
#include "events/MenuWeeklyHunt.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "progression/MenuActions.h"
#include "progression/Mission.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// Each finished set counts three, and a partly done one adds its completed missions. With 44 sets,
// one loop, index 2 and one mission done, that is (2 + 44) * 3 + 1 = 139.
std::int64_t MissionsCompleted() {
    const std::int64_t finishedSets =
        Mission::CurrentMissionIndex().Value() + Mission::timesLooped().Value() * std::ssize(Mission::MissionSets());
    return finishedSets * MissionSet::SIZE +
           std::ranges::count_if(Mission::ShownSet().Missions(), &Mission::IsComplete);
}

void HideNewIcon() {
    for (GameObject* object : AllObjects()) {
        if (object->tag == "NewIcon" && object->IsActiveInHierarchy()) return object->SetActive(false);
    }
}

}  // namespace

void MenuMissions::Start() {
    IMenu::Start();
    BackButton->onClick.Add(MenuActions::GoBack);
    TasksButton->onClick.Add([] {
        AudioManager::Instance().PlayMenuForward();
        NMenuManager::Instance().DisplayDailyTaskMenu();
    });
    WeeklyButton->onClick.Add([] {
        AudioManager::Instance().PlayMenuForward();
        NMenuManager::Instance().DisplayWeeklyMenu();
    });
}

void MenuMissions::Show() {
    // First, because showing the menu fills the mission panel from the current set.
    Mission::UpdateCurrentMissionSet();
    IMenu::Show();
    // Hide sets this flag, so a visit's own effect on the icon comes at the next Show.
    if (MenuMain::hasClickedMissions().Value()) HideNewIcon();
    UpdateAllMissionTabs();
    // Has to follow UpdateCurrentMissionSet, which raises this tag when the index moves.
    PlayerData::ShowingNewMissionTag().SetValue(false);
    WeeklyButton->SetActive(NMenuManager::Instance().menuWeeklyHunt->IsOpen());
    NMenuManager::Instance().UpdateGachaChevrons();
    PluginInterface::AnalyticsManager::LogPageView("menuMissions");
}

void MenuMissions::UpdateAllMissionTabs() const {
    missionsCompletedText->SetText("MISSIONS COMPLETED: " + Grouped(static_cast<double>(MissionsCompleted())));
    RichTextLabelExtension::SetSpriteGlyphText(*multiplierText, "x" + Grouped(GameData::GetCurrentInGameMultiplier()));
}

void MenuMissions::Hide() {
    IMenu::Hide();
    MenuMain::hasClickedMissions().SetValue(true);
    MenuActions::SaveToCloud();
}

// Unlike BackButton, which goes back directly, this asks CheckIfCanGoBack first.
void MenuMissions::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) MenuActions::GoBack();
}

}  // namespace tibba
