// The static side of Mission: all the sets, and which of them is current.

#include <algorithm>
#include <deque>

#include "core/PlayerData.h"
#include "progression/Mission.h"
#include "progression/MissionTable.h"

namespace tibba {
namespace {

constexpr int MISSIONS_PER_REWARD = 10;

// Owns every mission and the sets that refer to them, built once from MissionTable. Progress is
// not bound here: until LoadAll has run, asking a set whether it is complete throws.
struct Ladder : Store<Ladder> {
    LocalPrefsIntScrambled currentIndex{"CurrentMissionIndex", 0, true};
    LocalPrefsInt tenMissionsCounter{"TotalCompletedMissions", 0, true};
    LocalPrefsInt timesLooped{"TimesLoopedMissions", 0, true};
    std::deque<Mission> m_MissionList;  // a deque, because the sets refer into it
    std::vector<MissionSet> sets;

    Ladder() {
        for (const auto& [cost, rows] : MissionTable()) {
            // Braced initialisers are evaluated left to right, so the missions enter the list in
            // table order.
            sets.push_back({Add(rows[0], cost), Add(rows[1], cost), Add(rows[2], cost)});
        }
    }

    // The row number is the mission's whole identity in storage, so two rows with the same number
    // read and write one preference.
    Mission& Add(const MissionRow& row, int cost) {
        return m_MissionList.emplace_back(fmt::format("Mission {}", row.number), row.goal, cost, row.type, row.oneRun);
    }
};

}  // namespace

LocalPrefsIntScrambled& Mission::CurrentMissionIndex() {
    return Ladder::Instance().currentIndex;
}

LocalPrefsInt& Mission::fullyCompletedTenMissionsCounter() {
    return Ladder::Instance().tenMissionsCounter;
}

LocalPrefsInt& Mission::timesLooped() {
    return Ladder::Instance().timesLooped;
}

const std::vector<MissionSet>& Mission::MissionSets() {
    return Ladder::Instance().sets;
}

// The signed size lets a negative index fail the test instead of being converted to a huge
// unsigned one. The pointer stays good because the sets are filled only in the constructor.
const MissionSet* Mission::CurrentSet() {
    const int index = CurrentMissionIndex().Value();
    return index >= 0 && index < std::ssize(MissionSets()) ? &MissionSets()[index] : nullptr;
}

// With 44 sets, a stored -5 shows the first set and a stored 60 the last.
const MissionSet& Mission::ShownSet() {
    if (const MissionSet* set = CurrentSet()) return *set;
    return CurrentMissionIndex().Value() < 0 ? MissionSets().front() : MissionSets().back();
}

void Mission::LoadAll() {
    // All missions are bound before the update below, which reads their progress.
    for (Mission& mission : Ladder::Instance().m_MissionList) mission.Load();
    UpdateCurrentMissionSet();
}

void Mission::SaveAll() {
    Preferences::Save();
}

// Searches from the first set rather than from the stored index, so progress decides and a bad
// index is corrected. If the first two sets are complete, index becomes 2 whatever was stored.
void Mission::UpdateCurrentMissionSet() {
    const std::vector<MissionSet>& sets = MissionSets();
    int index = 0;
    while (index < std::ssize(sets) && sets[index].IsComplete()) sets[index++].Deactivate();
    if (index == std::ssize(sets)) {
        RestartLadder();
        index = 0;
    }
    // RestartLadder has already stored 0, so starting the ladder again passes without this banner
    // or tag.
    if (CurrentMissionIndex().Value() != index) {
        Announce("Set Complete");
        PlayerData::ShowingNewMissionTag().SetValue(true);
    }
    CurrentMissionIndex().SetValue(index);
    sets[index].Activate();
    Log::Info("Mission: Activating mission set: {}", index);
    SaveAll();
}

void Mission::RestartLadder() {
    Log::Info("Missions: Maxed Missions, reset");
    // Bypasses SetProgress, which ignores complete missions, and at this point they all are.
    for (Mission& mission : Ladder::Instance().m_MissionList) mission.StoreProgress(0);
    // Keeps the menu's total continuous: 43 * 3 + 2 = 131 before the last mission, then 44 * 3 =
    // 132 with the index back at 0.
    ++timesLooped();
    CurrentMissionIndex().SetValue(0);
}

void Mission::AddProgressToMissions(MissionType type, int progress) {
    // Held for the whole loop. Completing a mission may make another set current, and that set
    // must not receive the same progress.
    const MissionSet* set = CurrentSet();
    if (!set) return;
    for (Mission* mission : set->Missions()) {
        if (mission->Type() == type) mission->SetProgress(SaturatingAdd(mission->Progress(), progress));
    }
}

// Ignores stored progress: with a goal of 2000 and 1900 stored, a progress of 150 gives false. A
// mission that is already complete still counts.
bool Mission::HasCompletedGoal(MissionType type, float progress) {
    const MissionSet* set = CurrentSet();
    return set && std::ranges::any_of(set->Missions(), [&](const Mission* mission) {
               return mission->Type() == type && static_cast<float>(mission->Goal()) <= progress;
           });
}

// Covers every set. For mission 5, with a goal of 200, a stored 150 drops to 0 while 200 stays.
void Mission::ResetOneRunMissions() {
    for (Mission& mission : Ladder::Instance().m_MissionList) {
        if (mission.m_OneRun && !mission.IsComplete()) mission.StoreProgress(0);
    }
}

bool Mission::HasFinishedTenGachaMissions() {
    return fullyCompletedTenMissionsCounter().Value() >= MISSIONS_PER_REWARD;
}

// UpdateCurrentMissionSet clears all progress when it finds this state, so it holds only briefly,
// between the last goal and that call.
bool Mission::HasFinishedAllMissions() {
    return std::ranges::all_of(MissionSets(), &MissionSet::IsComplete);
}

}  // namespace tibba
