/*
 * Carries a single mission from reported progress to completion. SetProgress stores a capped total
 * and, on reaching the goal, calls Complete, which announces, counts, offers the ten-missions
 * reward and then lets UpdateCurrentMissionSet move the ladder on. Load has to bind the stored
 * progress first, because everything that reads or writes it goes through that optional.
 */
#include "progression/Mission.h"

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/NotificationDropdown.h"
#include "progression/AwardManager.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// Runs at each completion while the counter stands at ten or more, so the banner depends on a flag
// of its own.
void OfferTenMissionsReward() {
    NotificationDropdown& dropdown = NotificationDropdown::Instance();
    if (!dropdown.hasShownTenMissionsNotification) {
        dropdown.ShowNotification({.notificationType = NotificationType::GachaMission});
    }
    // During a run the reward waits for the end-of-run screen.
    if (GameData::GameState() != GameState::Playing) NMenuManager::Instance().RewardTenMissions(false);
}

}  // namespace

bool MissionSet::IsComplete() const {
    return std::ranges::all_of(Missions(), &Mission::IsComplete);
}

// Active lives in memory only, so UpdateCurrentMissionSet has to set it again after every launch.
void MissionSet::Activate() const {
    for (Mission* mission : Missions()) mission->Active = true;
}

void MissionSet::Deactivate() const {
    for (Mission* mission : Missions()) mission->Active = false;
}

Mission::Mission(std::string name, int goal, int cost, MissionType type, bool oneRun)
    : m_Name(std::move(name)), m_Goal(goal), m_Cost(cost), m_MissionType(type), m_OneRun(oneRun) {}

// The name becomes the preference key: "Mission 7" is kept under "MMission 7". Renaming a mission
// loses its progress.
void Mission::Load() {
    m_Progress.emplace("M" + m_Name, 0, true);
}

int Mission::Progress() const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    return m_Progress.value().Value();
}

// Takes the new total, not an increment. With a goal of 500, a value of 530 is stored as 500, and
// later calls return early, so Complete doesn't run twice.
void Mission::SetProgress(int value) {
    if (!Active || IsComplete()) return;
    StoreProgress(std::min(value, m_Goal));
    if (IsComplete()) Complete();
}

void Mission::Complete() {
    if (!skipping) Announce(GenerateDescriptionFromMission(*this));
    PluginInterface::AnalyticsManager::LogEvent("Missions", "MissionComplete", m_Name);
    CountCompletion();
    // Cleared only after CountCompletion has read it.
    skipping = false;
    if (HasFinishedTenGachaMissions()) OfferTenMissionsReward();
    UpdateCurrentMissionSet();
    // By now a mission that finished its set logs as inactive, and after a ladder restart its
    // progress logs as 0.
    Log::Info("Mission: Mission was completed! {}", ToJson());
}

void Mission::CountCompletion() const {
    if (skipping) {
        if (RemoteConfigData::TestRC()) ++fullyCompletedTenMissionsCounter();
        return;
    }
    // The index still belongs to this mission's set, because the ladder moves on later. Mission 5,
    // in the second set, gives "1-CollectCoins".
    PluginInterface::AnalyticsManager::LogEvent("Mission", "Complete",
                                                fmt::format("{}-{}", CurrentMissionIndex().Value(), GetMissionType()));
    ++fullyCompletedTenMissionsCounter();
    AwardManager::Report(AwardType::CompleteMissions, 1);
}

void Mission::Announce(std::string text) {
    NotificationDropdown::Instance().ShowNotification(
        {.notificationType = NotificationType::Mission, .missionDescriptionString = std::move(text)});
}

void Mission::ResetMission() {
    // Written directly, since SetProgress would ignore a complete mission.
    StoreProgress(0);
    Active = true;
}

std::string Mission::ToJson() const {
    return fmt::format(R"({{"Name":"{}","Active":"{}","Progress":"{}","Goal":"{}"}})", m_Name, BoolText(Active),
                       Progress(), m_Goal);
}

std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    return MissionTaskText(mission.m_MissionType, mission.m_Goal) + (mission.m_OneRun ? " in one run." : ".");
}

}  // namespace tibba
