#pragma once

#include <optional>

#include "core/Game.h"
#include "core/prefs/LocalPrefs.h"
#include "progression/MissionType.h"

namespace tibba {

class Mission;

/// Three missions that are current together.
struct MissionSet {
    static constexpr int SIZE = 3;

    Mission& MissionA;
    Mission& MissionB;
    Mission& MissionC;

    std::array<Mission*, SIZE> Missions() const { return {&MissionA, &MissionB, &MissionC}; }
    bool IsComplete() const;
    void Activate() const;
    void Deactivate() const;
};

/// One mission and, through its static side, the ladder of all of them. One set is current at a time, and each finished
/// set raises the score multiplier by one.
class Mission {
public:
    Mission() = default;
    Mission(std::string name, int goal, int cost, MissionType type, bool oneRun = false);

    /// Only an active mission accepts progress.
    bool Active = false;
    /// Set just before a paid skip, which completes the mission without a banner or an award.
    bool skipping = false;

    const std::string& Name() const { return m_Name; }
    /// A placeholder. The player sees GenerateDescriptionFromMission.
    const std::string& Description() const { return m_Description; }
    int Goal() const { return m_Goal; }
    void SetGoal(int goalValue) { m_Goal = goalValue; }
    /// Coins to skip it.
    int Cost() const { return m_Cost; }
    MissionType Type() const { return m_MissionType; }
    std::string GetMissionType() const { return MissionTypeName(m_MissionType); }

    int Progress() const;
    /// Completes the mission when it reaches the goal. An inactive or complete mission ignores it.
    void SetProgress(int value);
    bool IsComplete() const { return Progress() >= m_Goal; }
    void ResetMission();
    std::string ToJson() const;

    /// As stored, so not to be trusted as an index: use CurrentSet or ShownSet.
    static LocalPrefsIntScrambled& CurrentMissionIndex();
    /// Completions that count towards the next ten-missions reward.
    static LocalPrefsInt& fullyCompletedTenMissionsCounter();
    /// How often the whole ladder has been climbed.
    static LocalPrefsInt& timesLooped();
    static const std::vector<MissionSet>& MissionSets();
    /// Null while the stored index is outside the ladder.
    static const MissionSet* CurrentSet();
    /// The current set, or the one nearest to a stored index outside the ladder.
    static const MissionSet& ShownSet();

    /// Binds the stored progress and picks the current set. Comes before any progress is reported.
    static void LoadAll();
    static void SaveAll();
    /// Makes the first incomplete set current; after the last one the ladder starts again.
    static void UpdateCurrentMissionSet();
    static void AddProgressToMissions(MissionType type, int progress);
    /// Whether `progress` alone would complete a mission of this type in the current set.
    static bool HasCompletedGoal(MissionType type, float progress);
    /// A run has ended: unfinished one-run missions start again.
    static void ResetOneRunMissions();
    static bool HasFinishedTenGachaMissions();
    static bool HasFinishedAllMissions();
    static std::string GenerateDescriptionFromMission(const Mission& mission);

private:
    void Load();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    void StoreProgress(int value) { m_Progress.value().SetValue(value); }
    void Complete();
    void CountCompletion() const;
    static void Announce(std::string text);
    static void RestartLadder();

    std::string m_Name = "INVALID NAME";
    std::string m_Description = "INVALID DESC";
    std::optional<LocalPrefsIntScrambled> m_Progress;
    int m_Goal = 0;
    int m_Cost = 0;
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
};

}  // namespace tibba
