/*
 * Builds the achievement list from the Keys resource, then updates, counts and reports its
 * entries. The constructor reads the entries in order and then calls LoadAll, which creates the
 * preferences that the progress calls need. CheckAchievements derives progress from upgrades and
 * costumes, while the sending and counting methods go by whether the goal has been reached.
 * Positions in the list matter, so reordering the resource would credit the wrong achievements.
 */
#include "services/QFAchievementManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "services/GameServices.h"

namespace tibba {
namespace {

struct UpgradeAchievement {
    int position;
    int lowestLevel;
};

// Each pair is a position in AchievementList and the level that all six upgrades must have.
constexpr UpgradeAchievement UPGRADE_ACHIEVEMENTS[] = {{14, 1}, {25, 5}};
constexpr int COSTUME_ACHIEVEMENTS[] = {26, 29, 30};

/// Numbers and flags may be written with or without quotes.
std::string Field(const nlohmann::json& entry, const char* name) {
    // A missing field reads as empty text, the number 5 as "5" and true as "true".
    const nlohmann::json value = entry.value(name, nlohmann::json(""));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int LowestUpgradeLevel() {
    // The weakest upgrade decides: levels 5, 5, 5, 5, 5 and 2 give 2, enough for the entry that
    // asks for 1 but not for the one that asks for 5.
    return std::min({PlayerData::TimeSlow().Value(), PlayerData::Sprint().Value(), PlayerData::Invincibility().Value(),
                     PlayerData::CoinMultiplier().Value(), PlayerData::Magnet().Value(),
                     PlayerData::TripleValue().Value()});
}

int EarnedCostumes() {
    return static_cast<int>(
        std::ranges::count_if(TTCharacterData::Instance().allCharacters,
                              [](const CharacterData* costume) { return !costume->IsFree && costume->IsUnlocked(); }));
}

}  // namespace

QFAchievementManager::QFAchievementManager() {
    Log::Info("QFAchievementManager awake");
    Log::Guarded([this] { LoadAchievements(); });
}

void QFAchievementManager::LoadAchievements() {
    const nlohmann::json& entries = PluginInterface::GetArray("GameServices/Achievements");
    for (const nlohmann::json& entry : entries) {
        const std::string name = Field(entry, "Name");
        const std::optional<int> goal = ParseInt(Field(entry, "Goal"));
        const std::string oneRun = ToLower(Field(entry, "OneRun"));
        Log::Info("Cheevs:: ach = {}", name);
        if (!goal || (oneRun != "true" && oneRun != "false")) {
            Log::Error("Cheevs:: cannot parse the Goal or OneRun of {}", name);
            // Reading stops here; skipping just this entry would shift the later achievements to
            // other positions. Those already read still get their preferences below.
            break;
        }
        QFAchievementID& achievement = AchievementList.emplace_back();
        achievement.Title = name;
        achievement.Description = Field(entry, "Description");
        achievement.index = static_cast<int>(AchievementList.size()) - 1;
        achievement.Goal = *goal;
        achievement.AndroidID = Field(entry, "AndroidID");
        achievement.iOSID = Field(entry, "iOSID");
        achievement.OneRun = oneRun == "true";
    }
    // This waits until the titles are set, since Load makes the preference names from them.
    LoadAll();
    Log::Info("Cheevs:: Achievements = {}", entries.dump());
}

void QFAchievementManager::LoadAll() {
    for (QFAchievementID& achievement : AchievementList) achievement.Load();
}

void QFAchievementManager::CheckAchievements() {
    for (const auto [position, lowestLevel] : UPGRADE_ACHIEVEMENTS) {
        if (LowestUpgradeLevel() >= lowestLevel) AchievementList.at(position).SetProgress(1);
    }
    // SetProgress caps the count at each goal, so 7 costumes against a goal of 5 store 5.
    for (const int position : COSTUME_ACHIEVEMENTS) AchievementList.at(position).SetProgress(EarnedCostumes());
}

void QFAchievementManager::SendAchievementsToGameCenter() const {
    for (const QFAchievementID& achievement : AchievementList) {
        if (achievement.HasReachedGoal()) PluginInterface::GameServicesInstance().UnlockAchievement(achievement);
    }
}

int QFAchievementManager::CompletedAchievements() const {
    return static_cast<int>(std::ranges::count_if(AchievementList, &QFAchievementID::HasReachedGoal));
}

void QFAchievementManager::ResetOneRunAchievements() {
    for (QFAchievementID& achievement : AchievementList) {
        // SetProgress ignores a completed achievement, so only unfinished ones go back to 0.
        if (achievement.OneRun) achievement.SetProgress(0);
    }
}

}  // namespace tibba
