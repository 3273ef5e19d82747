#pragma once

#include <optional>

#include "content/RemoteConfigData.h"
#include "core/Game.h"
#include "core/prefs/LocalPrefs.h"

namespace tibba {

enum class AwardType {
    RunDistance,
    RunDistanceOneRun,
    ScorePoints,
    ScorePointsOneRun,
    CollectCoins,
    SpendCoins,
    Jump,
    Slide,
    DodgeObstacles,
    DodgeObstaclesOneRun,
    Deaths,
    BashRobots,
    CollectDailyWords,
    CompleteMissions,
    CollectTokens,
    RunDistanceAsTibba,
    RunDistanceAsPanda,
    DinoTRexDodge,
    HippyRobotsDodge,
    BarbarianBash,
    DoubleJump,
    Resurrection,
    SuperResurrection,
    BoostDistance,
    DistanceUsingSprint,
    CoinMultiCollection,
    TimeSlowedTime,
    MagnetCollection,
    InvincibleDistance,
    CharacterCollection,
};

/// One long-term goal with a bronze, a silver and a gold tier, which are collected in that order.
class Awards {
public:
    static constexpr int TIER_COUNT = 3;

    struct ConditionAndReward {
        int condition = 0;
        int reward = 0;
        AwardRewardType rewardType = AwardRewardType::Coins;
    };

    AwardType type = AwardType::RunDistance;
    /// Also the stem of the preference keys, so a new title starts the award afresh.
    std::string awardName;
    /// "&" stands for the tier's target.
    std::string description;
    std::array<ConditionAndReward, TIER_COUNT> conditionsAndRewards;
    bool oneRun = false;

    /// Binds the preferences. Everything below needs it.
    void Load();

    /// How many tiers have been collected.
    int Level() const;
    void AdvanceLevel();
    bool IsFullyComplete() const { return Level() >= TIER_COUNT; }
    /// The tier being worked on; gold once all are collected.
    const ConditionAndReward& CurrentTier() const;
    bool HasReachedTarget() const { return Progress() >= CurrentTier().condition; }
    /// The description with the current tier's target filled in.
    std::string TierDescription() const;
    /// What the current tier pays in, as the remote configuration has it now.
    AwardRewardType rewardType() const;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    int Progress() const { return _progress.value().Value(); }
    /// Announces the tier the first time its target is reached.
    void SetProgress(int value);
    bool ShownAlert();
    void SetShownAlert(bool shown);

private:
    std::optional<LocalPrefsInt> level;
    std::optional<LocalPrefsInt> _progress;
    std::optional<LocalPrefsBool> _shownAlert;
    /// Read once and then kept, so an award announces itself at most once a session.
    bool shownAlert = false;
    bool loadedAlert = false;
};

}  // namespace tibba
