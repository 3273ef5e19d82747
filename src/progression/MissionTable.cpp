/*
 * Holds the mission ladder as constant data, three missions to a set. The Ladder constructor reads
 * it through MissionTable and makes a Mission from each row, so nothing here changes at run time.
 * Row order is the order of play, and a row's number decides where its progress is stored. Since
 * the current set is the first incomplete one, a set inserted early with new numbers becomes
 * current even for a player who is far beyond it.
 */
#include "progression/MissionTable.h"

namespace tibba {
namespace {

using enum MissionType;

// Makes the flag readable in a row; rows without it take false. It adds " in one run" to the
// description and lets ResetOneRunMissions clear unfinished progress.
constexpr bool ONE_RUN = true;

// The leading cost goes to each mission of the set, so skipping all three in the second set costs
// 3 * 1200 = 3600 coins. Always give three missions: a shorter row still compiles, and the gap
// becomes a mission numbered 0 with goal 0, which zero progress already completes. Because 42
// repeats, finishing it as 5000 coins starts the next set's points mission at 5000 of 5,000,000;
// progress there never undoes the first, whose goal is lower.
constexpr MissionSetRow SETS[] = {
    {500, {{{1, CollectCoins, 500}, {2, RunDistance, 2000}, {3, GainPoints, 50'000}}}},
    {1200, {{{4, HitChavs, 75}, {5, CollectCoins, 200, ONE_RUN}, {6, Jumps, 20}}}},
    {1500, {{{7, Powerups, 3}, {8, Slides, 30}, {9, SpendCoins, 2000}}}},
    {1600, {{{10, CompleteDailyTask, 1}, {11, DuckObstacle, 20}, {12, GainPoints, 250'000, ONE_RUN}}}},
    {1700, {{{13, CollectCoins, 2500}, {14, Jumps, 30, ONE_RUN}, {15, DoubleJumps, 2}}}},
    {1900, {{{16, Resurrections, 1}, {17, PowerupMagnet, 5}, {18, Die, 2}}}},
    {2100, {{{19, PowerupSprint, 2}, {20, SetBestScore, 1}, {21, Boost, 1}}}},
    {2300, {{{22, DoubleJumps, 20}, {23, PickupWithMagnet, 200}, {24, RunDistance, 2000, ONE_RUN}}}},
    {2500, {{{25, ResurrectionsWithoutUse, 1}, {26, HitChavs, 300}, {27, Slides, 100}}}},
    {2700, {{{28, GainPoints, 1'000'000}, {29, Powerups, 12}, {30, MissChavs, 40}}}},
    {2900, {{{31, RunDistance, 20'000}, {32, Jumps, 50}, {33, CollectCoins, 4000}}}},
    {3100, {{{34, CompleteDailyTask, 2}, {35, DuckObstacle, 40}, {36, PowerupSlowTime, 5}}}},
    {3300, {{{37, PlayGame, 5}, {38, PickupWithMagnet, 400}, {39, PowerupMagnet, 10}}}},
    {3500, {{{40, DoubleJumps, 50}, {41, PowerupSprint, 5}, {42, CollectCoins, 5000}}}},
    // 42 is used twice and the two share their progress. Saves rely on these numbers, so it stays that way.
    {3700, {{{42, GainPoints, 5'000'000}, {43, CollectCoins, 500, ONE_RUN}, {44, SetBestScore, 1}}}},
    {3900, {{{45, CompleteDailyTask, 3}, {46, PowerupCoinMultiplier, 3}, {47, Boost, 3}}}},
    {4100, {{{48, GainPoints, 10'000'000}, {49, Slides, 200}, {50, PowerupMagnet, 15}}}},
    {4300, {{{51, PowerupSprint, 10}, {52, SpendCoins, 4000}, {53, RunDistanceAsOtherCharacter, 5000}}}},
    {4500, {{{54, Resurrections, 5}, {55, JumpObstacle, 50}, {56, Boost, 5}}}},
    {4700, {{{57, GainPoints, 15'000'000}, {58, Jumps, 40, ONE_RUN}, {59, Powerups, 25}}}},
    {4900, {{{60, PowerupSlowTime, 15}, {61, PickupWithMagnet, 500}, {62, RunDistance, 25'000}}}},
    {5100, {{{63, DuckObstacle, 80}, {64, SpendCoins, 8000}, {65, PowerupInvincibility, 15}}}},
    {5300, {{{66, Boost, 8}, {67, HitChavs, 500}, {68, PowerupSprint, 15}}}},
    {5500, {{{69, DoubleJumps, 100}, {70, Slides, 150}, {71, CompleteDailyTask, 4}}}},
    {5700, {{{72, CollectCoins, 15'000}, {73, GainPoints, 20'000'000}, {74, MissChavs, 250}}}},
    {5900, {{{75, JumpObstacle, 100}, {76, SpendCoins, 10'000}, {77, Powerups, 80}}}},
    {6000, {{{78, RunDistanceAsOtherCharacter, 30'000}, {79, DoubleJumps, 50, ONE_RUN}, {80, PlayGame, 20}}}},
    {6500, {{{81, Jumps, 150}, {82, Resurrections, 10}, {83, ResurrectionsWithoutUse, 4}}}},
    {7000, {{{84, CollectCoins, 100'000}, {85, HitChavs, 1000}, {86, GainPoints, 50'000'000}}}},
    {8000, {{{87, GainPointsInSingleRun, 1'000'000}, {88, Jumps, 100}, {89, PowerupMagnet, 20}}}},
    {9000, {{{90, HitChavs, 600}, {91, Slides, 120}, {92, RunDistance, 50'000}}}},
    {10000, {{{93, PickupWithMagnet, 1000}, {94, SpendCoins, 15'000}, {95, PowerupInvincibility, 20}}}},
    {10200, {{{96, Boost, 8}, {97, MissChavs, 500}, {98, JumpObstacle, 120}}}},
    {10400, {{{99, DoubleJumps, 100}, {100, GainPoints, 20'000'000}, {101, CompleteDailyTask, 7}}}},
    {11000, {{{102, CollectCoins, 20'000}, {103, PowerupSprint, 20}, {104, Powerups, 40}}}},
    {12000, {{{105, PowerupSlowTime, 20}, {106, SpendCoins, 30'000}, {107, Powerups, 80}}}},
    {13000, {{{108, GainPointsInSingleRun, 5'000'000}, {109, Die, 20}, {110, CollectCoins, 1'000'000}}}},
    {16000, {{{111, JumpObstacle, 150}, {112, Slides, 150}, {113, PlayGame, 50}}}},
    {25000, {{{114, CollectCoins, 2'000'000}, {115, HitChavs, 200}, {116, GainPoints, 100'000'000}}}},
    {26000, {{{117, Slides, 25}, {118, RunDistance, 40'000}, {119, Resurrections, 6}}}},
    {27000, {{{120, PowerupSprint, 10}, {121, CompleteDailyTask, 5}, {122, SetBestScore, 1}}}},
    {28000, {{{123, JumpObstacle, 50}, {124, SpendCoins, 8000}, {125, GainPointsInSingleRun, 3'000'000}}}},
    {29000, {{{126, Jumps, 200}, {127, RunDistanceAsOtherCharacter, 50'000}, {128, Die, 15}}}},
    {30000, {{{129, RunDistance, 5000}, {130, Slides, 250}, {131, HitChavs, 50}}}},
};

}  // namespace

// The view points at static data, so it stays valid for the whole program. Its length also weighs
// past loops in the menu's total: with 45 sets instead of 44, one loop would count 135 missions
// instead of 132.
std::span<const MissionSetRow> MissionTable() {
    return SETS;
}

}  // namespace tibba
