/*
 * Builds the full set of awards from a constant table. Each row pairs an award type and a
 * description with functions that read its title and three targets from RemoteConfigData. Awards
 * walks the table and MakeAward calls those functions, so the titles and targets are those of that
 * moment and do not follow later changes. Progress is not touched here; it comes from preferences
 * once an award is loaded.
 */
#include "progression/AwardDefinition.h"

namespace tibba {
namespace {

using enum AwardType;

/// The remote values that name an award and set its targets.
struct RemoteFamily {
    // Functions rather than values, because the table is constexpr while the configuration is
    // known at run time.
    const std::string& (*title)();
    int (*bronze)();
    int (*silver)();
    int (*gold)();
};

struct AwardRow {
    AwardType type;
    RemoteFamily remote;
    std::string_view description;
    bool oneRun = false;
};

constexpr bool ONE_RUN = true;

// Pastes the suffixes onto a stem: REMOTE(Jump) yields JumpTitle, JumpTargetBronze,
// JumpTargetSilver and JumpTargetGold, in the order of RemoteFamily's fields. The stem may differ
// from the award type, as with Deaths and Die.
#define REMOTE(Family)                                                                   \
    {                                                                                    \
        RemoteConfigData::Family##Title, RemoteConfigData::Family##TargetBronze,         \
            RemoteConfigData::Family##TargetSilver, RemoteConfigData::Family##TargetGold \
    }
// Rows follow the order of AwardType, which the resulting list promises to its callers. The & in a
// description gives way to the current target, so a target of 50 turns "Jump & Times" into "Jump
// 50 Times".
constexpr AwardRow AWARDS[] = {
    {RunDistance, REMOTE(RunTotalMeters), "Run a total of &m"},
    {RunDistanceOneRun, REMOTE(RunTotalMetersOneRun), "Run a total of & meters in ONE RUN", ONE_RUN},
    {ScorePoints, REMOTE(ScorePoints), "Score a total of & Points"},
    {ScorePointsOneRun, REMOTE(ScorePointsOneRun), "Score a total of & Points in ONE RUN", ONE_RUN},
    {CollectCoins, REMOTE(CollectCoins), "Collect a total of & coins"},
    {SpendCoins, REMOTE(SpendCoins), "Spend a total of & coins"},
    {Jump, REMOTE(Jump), "Jump & Times"},
    {Slide, REMOTE(Slide), "Slide & Times"},
    {DodgeObstacles, REMOTE(DodgeObstacles), "Dodge & Obstacles"},
    {DodgeObstaclesOneRun, REMOTE(DodgeObstaclesOneRun), "Dodge & Obstacles in ONE RUN", ONE_RUN},
    {Deaths, REMOTE(Die), "Fail & Runs"},
    {BashRobots, REMOTE(Bash), "Bash & Robots"},
    {CollectDailyWords, REMOTE(DailyWord), "Collect & Daily Words"},
    {CompleteMissions, REMOTE(Missions), "Complete & Missions"},
    {CollectTokens, REMOTE(CollectTokens), "Collect & Tokens"},
    {RunDistanceAsTibba, REMOTE(RunAsTibba), "Run & Meters as Tibba"},
    {RunDistanceAsPanda, REMOTE(RunAsPanda), "Run & Meters as The Panda"},
    {DinoTRexDodge, REMOTE(TRexDodge), "As Dino Tibba, dodge T-Rex & times"},
    {HippyRobotsDodge, REMOTE(HippyDodge), "As Hippy Tibba, dodge & Robots"},
    {BarbarianBash, REMOTE(BashAsBarbarian), "As The Barbarian, bash & robots"},
    {DoubleJump, REMOTE(DoubleJump), "Use Double Jump & times"},
    {Resurrection, REMOTE(Resurrect), "Use Resurrection & times"},
    {SuperResurrection, REMOTE(SuperResurrect), "Use Super Resurrection & times"},
    {BoostDistance, REMOTE(BoostStart), "Boost at the start of a run for & meters"},
    {DistanceUsingSprint, REMOTE(SprintDistance), "Run & meters with the Sprint powerup"},
    {CoinMultiCollection, REMOTE(CoinMultiplierCollect), "With Coin Multiplier, collect & coins"},
    {TimeSlowedTime, REMOTE(SlowmoTime), "Run with Time slowed for & seconds"},
    {MagnetCollection, REMOTE(MagnetCollect), "Collect & coins whilst using the Magnet"},
    {InvincibleDistance, REMOTE(InvincibleDistance), "Run & meters whilst invincible"},
    {CharacterCollection, REMOTE(CharacterCollect), "Collect & characters"},
};
#undef REMOTE

std::unique_ptr<Awards> MakeAward(const AwardRow& row) {
    using Remote = RemoteConfigData;
    auto award = std::make_unique<Awards>();
    award->type = row.type;
    award->awardName = row.remote.title();
    award->description = row.description;
    award->oneRun = row.oneRun;
    // Bronze, silver and gold must stay in this order, because the award's level, from 0 to 2, is
    // the index. Targets differ by award, while the reward amounts and kinds are shared by all of
    // them.
    award->conditionsAndRewards = {{
        {row.remote.bronze(), Remote::AwardBronzeRewardAmount(), Remote::AwardBronzeRewardType()},
        {row.remote.silver(), Remote::AwardSilverRewardAmount(), Remote::AwardSilverRewardType()},
        {row.remote.gold(), Remote::AwardGoldRewardAmount(), Remote::AwardGoldRewardType()},
    }};
    return award;
}

}  // namespace

AwardList AwardDefinition::Awards() {
    AwardList awards;
    for (const AwardRow& row : AWARDS) awards.push_back(MakeAward(row));
    return awards;
}

}  // namespace tibba
