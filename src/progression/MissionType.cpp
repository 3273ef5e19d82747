/*
 * Turns a mission type into its analytics name and into the task text shown to the player. Both
 * functions look the type up in one constant table through FindWording. A type without an entry
 * still gets a usable text, built from its number.
 */
#include "progression/MissionType.h"

#include <algorithm>

namespace tibba {
namespace {

// An empty once or twice means that the goal gets no special wording and the general one is used.
struct Wording {
    MissionType type;
    std::string_view name;
    std::string_view general;  // {} is the goal
    std::string_view once = {};
    std::string_view twice = {};
};

// Fills the first two fields from one token, so the analytics name always matches the enumerator.
// Renaming an enumerator therefore changes what analytics receive.
#define NAMED(type) MissionType::type, #type
// Entries are found by type, so their order is free and need not follow the enum.
constexpr Wording WORDINGS[] = {
    {NAMED(CollectCoins), "Collect {} coins"},
    {NAMED(RunDistance), "Run {} meters"},
    {NAMED(GainPoints), "Score {} points"},
    {NAMED(Jumps), "Jump {} times", "Jump once", "Jump twice"},
    {NAMED(DoubleJumps), "Double Jump {} times", "Double Jump once", "Double Jump twice"},
    {NAMED(HitChavs), "Hit {} robots"},
    {NAMED(Resurrections), "Use {} Resurrections", "Use Resurrection once", "Use Resurrection twice"},
    {NAMED(ResurrectionsWithoutUse), "Use {} Resurrections without dying", "Use Resurrection once without dying",
     "Use Resurrection twice without dying"},
    {NAMED(Slides), "Slide {} times", "Slide once", "Slide twice"},
    {NAMED(SpendCoins), "Spend {} coins"},
    {NAMED(Powerups), "Collect {} Powerups"},
    {NAMED(PowerupSlowTime), "Collect {} Slow Time Powerups"},
    {NAMED(PowerupSprint), "Collect {} Sprints"},
    {NAMED(PowerupCoinMultiplier), "Collect {} Coin Multiplier Powerups"},
    {NAMED(PowerupInvincibility), "Collect {} Invincibility Powerups"},
    {NAMED(PowerupMagnet), "Collect {} Magnet Powerups"},
    {NAMED(CompleteDailyTask), "Complete {} Daily Tasks"},
    {NAMED(RunDistanceAsOtherCharacter), "Run {}m in costume"},
    {NAMED(MissChavs), "Miss {} robots"},
    {NAMED(PlayGame), "Play {} games", "Play one game"},
    {NAMED(JumpObstacle), "Jump over {} obstacles"},
    {NAMED(DuckObstacle), "Slide under {} obstacles"},
    {NAMED(Die), "Die {} times", "Die once", "Die twice"},
    {NAMED(SetBestScore), "Set a new high score"},
    {NAMED(Boost), "Use Boost {} times", "Use Boost once", "Use Boost twice"},
    {NAMED(PickupWithMagnet), "Collect {} coins with Magnet Powerup"},
    {NAMED(GainPointsInSingleRun), "Score {} points in one run"},
};
#undef NAMED

const Wording* FindWording(MissionType type) {
    const Wording* found = std::ranges::find(WORDINGS, type, &Wording::type);
    return found != std::end(WORDINGS) ? found : nullptr;
}

}  // namespace

std::string MissionTypeName(MissionType type) {
    const Wording* wording = FindWording(type);
    return wording ? std::string(wording->name) : std::to_string(static_cast<int>(type));
}

std::string MissionTaskText(MissionType type, int goal) {
    const Wording* wording = FindWording(type);
    // A type with the value 40 and a goal of 5 would read "40: 5 units".
    if (!wording) return fmt::format("{}: {} units", MissionTypeName(type), goal);
    if (goal == 1 && !wording->once.empty()) return std::string(wording->once);
    // PlayGame has no wording for two, so a goal of 2 falls through to "Play 2 games".
    if (goal == 2 && !wording->twice.empty()) return std::string(wording->twice);
    // The pattern comes from the table at run time, hence fmt::runtime: a malformed one throws
    // here instead of failing the build. Unused arguments are allowed, so SetBestScore can leave
    // out the {}.
    return fmt::format(fmt::runtime(wording->general), Grouped(goal));
}

}  // namespace tibba
