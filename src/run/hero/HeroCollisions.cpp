// Moving on from cell to cell, and what the hero runs into there.

#include <algorithm>
#include <ranges>

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/RorirBearEvent.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/ChavManager.h"
#include "run/GamePlayer.h"
#include "run/hero/RunAchievements.h"

namespace tibba {
namespace {

/// A stretch of the hero's progress through a cell, both ends included.
struct Window {
    float from, to;

    bool Contains(float progress) const { return progress >= from && progress <= to; }
};
constexpr Window JUMP_WINDOW{GameConstants::ObstacleJumpMinTimer, GameConstants::ObstacleJumpMaxTimer};
// Centred on the middle of the cell: the hero need only be in the air or sliding for this
// twentieth of it.
constexpr Window DUCK_JUMP_WINDOW{0.475f, 0.525f};
constexpr Window OVERHEAD_WINDOW{0.45f, 0.55f};
constexpr Window LEDGE_WINDOW{0.3f, 0.6f};
/// Only a double jump gets over a slide obstacle.
constexpr float DUCK_OBSTACLE_TOP = 2.5f;
// Turns are settled at the middle of the cell, where the streets meet.
constexpr float TURNING_POINT = 0.5f;
// How far she is moved on when she dies by missing a turn.
constexpr float WALL_DISTANCE = 0.35f;

// Half the size of the box around an enemy, on each axis, in which it is smashed.
constexpr float SMASH_REACH = 0.1f;
constexpr float ATTACK_HEIGHT = 0.15f;
constexpr int COMBO_SCORE = 50;
constexpr float COINS_PER_SMASH = 2;
constexpr float MULTIPLIER_PER_SMASH = 0.02f;

void CountDodge(MissionType mission) {
    Mission::AddProgressToMissions(mission, 1);
    AwardManager::Report(AwardType::DodgeObstacles, 1);
    AwardManager::Report(AwardType::DodgeObstaclesOneRun, 1);
}

// Goes by the type of the cell left behind, not by what the hero did in it. A DuckJump cell counts
// for both missions, so it reports two dodged obstacles.
void CountDodges(enCellType passed) {
    using enum enCellType;
    if (passed == JumpObstacle || passed == DuckJump) CountDodge(MissionType::JumpObstacle);
    if (passed == DuckObstacle || passed == DuckJump) CountDodge(MissionType::DuckObstacle);
    if (passed == NonJump && TTCharacterData::Instance().Dino.IsEquipped())
        AwardManager::Report(AwardType::DinoTRexDodge, 1);
}

// Settles a stretch of enemies once the hero is out of it. The combo count starts again from zero,
// and each active enemy that was not smashed counts as missed. The counting has to come before
// DestroyAll, which takes the enemies away.
void EndEnemyStretch() {
    GameData::ChavsHit() = 0;
    ChavManager& enemies = ChavManager::Instance();
    for (const Ref<Chav>& chav : enemies.Chavs) {
        if (chav->Smashed || !chav->ChavActive) continue;
        if (TTCharacterData::Instance().Hippy.IsEquipped()) AwardManager::Report(AwardType::HippyRobotsDodge, 1);
        Mission::AddProgressToMissions(MissionType::MissChavs, 1);
        RorirBearEvent::AddMissionProgress(RorirBearEvent::DODGE_ROBOTS);
    }
    enemies.DestroyAll();
}

}  // namespace

// While this holds, UpdateObstacles skips the obstacle test altogether. Turns are still tested.
bool GamePlayer::IsPowered() const {
    return IsSteered() || GameData::IsSprinting() || IsOnAnyBoost();
}

void GamePlayer::UpdateCollisions() {
    UpdatePowerUpCollisions(PlayerTransform->Position());
    // Enemies come before the obstacles, because UpdateObstacles may leave the cell and end the
    // stretch; an enemy reached in this frame would then count as missed instead of smashed.
    UpdateChavs(PlayerTransform->Position());
    UpdateObstacles();
}

void GamePlayer::UpdateObstacles() {
    // The move to the next cell comes first, so that the tests below use the cell she is now in
    // and her progress there.
    if (GameData::PlayerTimer() >= 1) AdvanceCell();
    if (GameData::PlayerCurrentCell()) {
        GameData::PlayerCurrentCell()->Visited = true;
    } else {
        // The street had no next cell to offer. The tests below dereference the current cell, so
        // there must be one.
        ReturnToFirstCell();
    }
    if (!IsPowered() && IsHit()) HitObstacle();
    if (!IsDead) TestTurn();
}

void GamePlayer::AdvanceCell() {
    const CellPtr left = GameData::PlayerCurrentCell();
    m_HasTurned = false;
    GameData::AddDistanceToRun(GameConstants::DistancePerTile);
    // Progress starts from zero in the new cell; anything beyond 1 is not carried over.
    GameData::PlayerTimer() = 0;
    // TestTurn may have changed this direction to the branch she took, so it is the way she really
    // left the cell.
    m_PlayerPreviousCellDirection = left->CellDirection;
    // The resurrection is settled on leaving the cell, not at the hit, so several hits in one cell
    // use up just one.
    if (left->RezUsedOnCell) {
        RunAchievements::Reach(RunAchievements::FIRST_RESURRECTION);
        if (++GameData::ResurrectionsThisRun() == 2) RunAchievements::Reach(RunAchievements::SECOND_RESURRECTION);
        OnUsedResurrection();
    }

    // A cell without a heading leads nowhere, so the hero stays in it.
    const CellPtr entered = IsHeading(left->CellDirection) ? left->GetNextCell() : left;
    GameData::PlayerCurrentCell() = entered;
    const auto hasEnemies = [](const CellPtr& cell) { return cell && cell->CellType == enCellType::ChavBash; };
    // A stretch can span several cells and ends only when the next one has no enemies or does not
    // exist.
    if (hasEnemies(left) && !hasEnemies(entered)) EndEnemyStretch();
    CountDodges(left->CellType);
}

bool GamePlayer::IsHit() const {
    const stCell& cell = *GameData::PlayerCurrentCell();
    const float progress = GameData::PlayerTimer();
    const auto hits = [&](const CellCollisionArea& area) {
        return area.Hits(progress, m_tilt, IsJumping(), IsSliding());
    };
    // Two sources can hit her: the areas stored in the cell, which also look at her tilt, and the
    // fixed rule for the cell's type.
    return std::ranges::any_of(cell.ContainedCollisionAreas, hits) || IsCaughtBy(cell.CellType, progress);
}

bool GamePlayer::IsCaughtBy(enCellType obstacle, float progress) const {
    switch (obstacle) {
        case enCellType::DuckJump:
            return DUCK_JUMP_WINDOW.Contains(progress) && !IsJumping() && !IsSliding();
        case enCellType::DuckObstacle:
            return OVERHEAD_WINDOW.Contains(progress) && !IsSliding() && m_PlayerJumpHeight < DUCK_OBSTACLE_TOP;
        case enCellType::NonJump:
            return OVERHEAD_WINDOW.Contains(progress) && IsJumping();
        case enCellType::JumpObstacle:
            return JUMP_WINDOW.Contains(progress) && !IsJumping();
        case enCellType::LedgeLeft:
            // The lane the ledge is named after is the one that can be run; from the others she
            // must jump.
            return LEDGE_WINDOW.Contains(progress) && m_lane != Lane::Left && !IsJumping();
        case enCellType::LedgeRight:
            return LEDGE_WINDOW.Contains(progress) && m_lane != Lane::Right && !IsJumping();
        default:
            return false;
    }
}

// Compares the way the hero wants to go with the ways the cell allows, from its middle onwards. If
// she came in heading north and the cell leads east or west, wanting west is accepted, while still
// wanting north is a hit. A cell that keeps the previous direction needs no turn and is skipped.
void GamePlayer::TestTurn() {
    stCell& cell = *GameData::PlayerCurrentCell();
    if (GameData::PlayerTimer() < TURNING_POINT || m_PlayerPreviousCellDirection == cell.CellDirection) return;

    m_PlayerDirection = m_PlayerNextDirection;
    if (m_PlayerDirection == cell.CellDirection || m_PlayerDirection == cell.CellDirectionSecondary) {
        // At a junction this fixes the chosen branch as the cell's direction, which AdvanceCell
        // then records.
        cell.CellDirection = m_PlayerDirection;
        return;
    }
    if (IsProtected()) {
        // Protection also turns her the right way, so the test passes in the next frame and she
        // runs on along the street.
        m_PlayerDirection = m_PlayerNextDirection = cell.CellDirection;
    } else {
        PlayerTransform->Translate(FORWARD * WALL_DISTANCE);
    }
    HitObstacle();
}

void GamePlayer::HitObstacle() {
    if (IsProtected()) {
        // Only marks the cell; AdvanceCell charges for it when she leaves.
        GameData::PlayerCurrentCell()->RezUsedOnCell = true;
    } else {
        KillPlayer(false);
    }
}

void GamePlayer::UpdateChavs(Vec3 playerPosition) {
    const CellPtr& cell = GameData::PlayerCurrentCell();
    if (!cell) return;
    // The attack box is long in the direction of the street, z for north and south and x
    // otherwise, so her attack can start before the enemy is close enough to be smashed.
    const Vec3 attackReach = IsNorthOrSouth(cell->CellDirection)
                                 ? Vec3(SMASH_REACH, ATTACK_HEIGHT, GameConstants::ChavAttackDistance)
                                 : Vec3(GameConstants::ChavAttackDistance, ATTACK_HEIGHT, SMASH_REACH);

    for (const Ref<Chav>& chav : ChavManager::Instance().Chavs | std::views::reverse) {
        if (!chav->gameObject().IsActive()) continue;
        const Vec3 apart = glm::abs(playerPosition - chav->Position());
        // The flag keeps the animation to one start for each enemy, though the enemy stays in
        // reach for several frames.
        if (!chav->AttackAnimationApplied && glm::all(glm::lessThan(apart, attackReach))) {
            chav->AttackAnimationApplied = true;
            characterAnimator->AnimateAttack();
        }
        if (!chav->Smashed && glm::all(glm::lessThan(apart, Vec3(SMASH_REACH)))) SmashChav(*chav);
    }
}

void GamePlayer::SmashChav(Chav& chav) {
    chav.Smash();
    // Uses the count from before this smash: with a multiplier of 1 the first enemy of a stretch
    // gives 0, the second 50 and the third 100.
    const int combo =
        ToInt(static_cast<double>(GameData::ChavsHit()) * GameData::GetCurrentInGameMultiplier() * COMBO_SCORE);
    GameData::AddScoreToRun(PlayerData::PunkPointMultiplier() * static_cast<float>(combo));
    ++GameData::ChavsHit();
    ++GameData::ChavsBashedOnRun();

    RorirBearEvent::AddMissionProgress(RorirBearEvent::SMASH_ROBOTS);
    // Dodging is counted as an unbroken row, which a smash ends.
    RorirBearEvent::ResetMissionProgress(RorirBearEvent::DODGE_ROBOTS);
    if (TTCharacterData::Instance().Barbarian.IsEquipped()) AwardManager::Report(AwardType::BarbarianBash, 1);
    AwardManager::Report(AwardType::BashRobots, 1);
    Mission::AddProgressToMissions(MissionType::HitChavs, 1);

    // Two coins when both multipliers are 1, three when one of them is 1.5.
    const int coins = ToInt(COINS_PER_SMASH * PlayerData::PunkCoinMultiplier() * PlayerData::CupidCoinMultiplier());
    CoinParticles->Emit(coins);
    FillMultiplierBar(MULTIPLIER_PER_SMASH);
    GainCoins(coins);
    AudioManager::Instance().PlayRobotDeath();
}

}  // namespace tibba
