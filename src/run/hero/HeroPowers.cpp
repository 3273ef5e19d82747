// What the power-ups and boosts do while they last.

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFUtility.h"
#include "run/Coin.h"
#include "run/GamePlayer.h"

namespace tibba {
namespace {

// How fast the time factor changes below and above 1, a second.
constexpr float SLOW_RATE = 0.32f;
constexpr float FAST_RATE = 0.6f;

constexpr float SHIELD_SPIN = 10;  // degrees a step
// Both the distance-based powers and the boosts use this as their warning: the shield starts to
// flash this many metres before they end.
constexpr int SHIELD_WARNING_METRES = 100;
/// A spent power lasts to this point of a cell, which is past any obstacle.
constexpr float SAFE_PROGRESS = 0.7f;

constexpr float BOOST_METRES_PER_SECOND = 25;
constexpr float SUPER_BOOST_METRES_PER_SECOND = 100;
// A boost leaves her at about the speed that running there would have given her.
constexpr float SPEED_AFTER_BOOST = 0.55f;
// A boost with a goal of 1500 metres ends at 0.55 + 1500 * 1.333333e-4, a run speed of about 0.75.
constexpr float SPEED_PER_BOOSTED_METRE = 1.333333e-4f;

constexpr float MAGNET_WARNING_SECONDS = 3;
constexpr float MAGNET_PULL = 0.15f;  // units a step

float MetresSince(float pickupDistance) {
    return static_cast<float>(GameData::DistanceThisRun()) - pickupDistance;
}

}  // namespace

bool GamePlayer::IsOnAnyBoost() {
    return GameData::IsBoosting() || GameData::IsSuperBoosting();
}

float GamePlayer::SprintLength() {
    return static_cast<float>(PlayerData::AtLevel(PlayerData::SprintDistances, PlayerData::Sprint()));
}

void GamePlayer::SetPlayerAsPowered() const {
    Show(m_shieldRenderer, true);
}

// Clears isPowerupInEffect, then lets each power that drives or holds the time factor set it
// again. The easing back to 1 must come last, or it would work against a power that is still on.
// The magnet does not set the flag, so the factor returns to normal while only a magnet is active.
void GamePlayer::UpdatePowerupEffects(float deltaTime) {
    if (m_ShieldInstance) m_ShieldInstance->transform().Rotate(AngleAxis(SHIELD_SPIN, UP));
    isPowerupInEffect = false;
    UpdateSlowTime(deltaTime);
    // The result is true only while there are metres left, so the speeding up stops there even if
    // the sprint flag stays on until the safe point.
    if (UpdateShieldedPower(GameData::IsSprinting(), GameData::SprintDistancePickup(), SprintLength()))
        SpeedUp(deltaTime);
    UpdateBoosts(deltaTime);
    // The result is dropped: invincibility holds the time factor where it is and does not raise
    // it.
    UpdateShieldedPower(GameData::IsInvincible(), GameData::InvincibilityDistancePickup(),
                        static_cast<float>(PlayerData::InvincibilityDistance()));
    UpdateMagnet(deltaTime);
    if (!isPowerupInEffect) ReturnToNormalSpeed(deltaTime);
}

void GamePlayer::UpdateSlowTime(float deltaTime) {
    if (GameData::TimeSlowRemaining() <= 0) return;
    isPowerupInEffect = true;
    GameData::TimeSlowRemaining() -= deltaTime;
    // From 1, half a second of slow time gives 1 - 0.32 * 0.5 = 0.84. With a sprint on as well,
    // SpeedUp adds 0.6 a second in the same update, so between the limits the factor still rises.
    PlayerUpdateTimeMultiplier =
        std::max(PlayerUpdateTimeMultiplier - SLOW_RATE * deltaTime, GameConstants::PowerupMinSpeed);
}

// The distance since the pick-up decides, and isOn is written to match. A power that she does not
// hold must therefore have a pick-up distance at least `length` behind her, or this switches it
// on.
bool GamePlayer::UpdateShieldedPower(bool& isOn, float pickupDistance, float length) {
    const float run = MetresSince(pickupDistance);
    if (run < length) {
        isPowerupInEffect = isOn = true;
        // A length of 500 metres flashes once 400 have been run; a length under 100 flashes from
        // the start.
        if (run > length - SHIELD_WARNING_METRES) StartShieldFlashing();
        return true;
    }
    // The metres are used up, but isOn stays set until she is past the obstacle of the cell she is
    // in.
    if (GameData::PlayerTimer() > SAFE_PROGRESS) {
        isOn = false;
        // isOn is cleared first, so this sees only the other powers. The shield is shared, and
        // stays while one of them needs it.
        const bool isStillNeeded = GameData::IsSprinting() || GameData::IsInvincible() || IsOnAnyBoost();
        if (!isStillNeeded && m_ShieldFlashing) HideShield();
    }
    return false;
}

void GamePlayer::UpdateBoosts(float deltaTime) {
    // A reference to the run's own counter, so the rounding below changes the distance itself.
    int& distance = GameData::DistanceThisRun();
    if (!IsOnAnyBoost()) {
        distance = QFUtility::RoundToNumber(distance, GameConstants::DistancePerTile);
        return;
    }
    isPowerupInEffect = true;
    SpeedUp(deltaTime);

    // The goal is a total for the run, not a length counted from the start of the boost: a goal of
    // 1000 starts the warning at 900.
    const auto isEnding = [&](bool isBoosting, int goal) {
        return isBoosting && distance >= goal - SHIELD_WARNING_METRES;
    };
    if (isEnding(GameData::IsBoosting(), PlayerData::BoostDistance()) ||
        isEnding(GameData::IsSuperBoosting(), PlayerData::SuperBoostDistance())) {
        StartShieldFlashing();
    }
    UpdateBoost(GameData::IsBoosting(), PlayerData::BoostDistance(), BOOST_METRES_PER_SECOND, deltaTime);
    UpdateBoost(GameData::IsSuperBoosting(), PlayerData::SuperBoostDistance(), SUPER_BOOST_METRES_PER_SECOND,
                deltaTime);
}

// Adds distance until the goal is reached; a later call then ends the boost. The flag comes by
// reference so that it can be cleared here, after which UpdateBoosts goes back to rounding.
void GamePlayer::UpdateBoost(bool& isBoosting, int goal, float metresPerSecond, float deltaTime) {
    if (!isBoosting) return;
    if (GameData::DistanceThisRun() < goal) return GameData::AddDistanceToRun(ToInt(deltaTime * metresPerSecond));
    isBoosting = false;
    // The last addition may have gone past the goal, so the distance is set back to it exactly.
    GameData::DistanceThisRun() = goal;
    HideShield();
    GameData::PlayerRunSpeed() = SPEED_AFTER_BOOST + static_cast<float>(goal) * SPEED_PER_BOOSTED_METRE;
}

void GamePlayer::UpdateMagnet(float deltaTime) {
    float& remaining = GameData::MagnetTimeRemaining();
    if (remaining <= 0) {
        Show(m_magnetIcon, false);
        // Lets the next magnet start a flash of its own.
        m_MagnetFlashing = false;
        return;
    }
    // The exchange returns the old flag, so the routine is started once and not on each update of
    // the last three seconds.
    if (remaining < MAGNET_WARNING_SECONDS && !std::exchange(m_MagnetFlashing, true)) {
        StartRoutine(FlashMagnet(FLASH_SECONDS));
    }
    remaining -= deltaTime;
    UpdateMagnetPowerup();
}

void GamePlayer::UpdateMagnetPowerup() const {
    for (const Ref<Coin>& coin : GameData::PlayerCurrentCell()->m_Coins) {
        if (!coin->IsActive) continue;
        // The step has a fixed length and does not depend on deltaTime: a coin 3 units away from a
        // standing target needs 20 calls. Only coins of her current cell are pulled.
        coin->MoveTo(coin->Position + Normalized(PlayerTransform->Position() - coin->Position) * MAGNET_PULL);
    }
}

void GamePlayer::SpeedUp(float deltaTime) {
    PlayerUpdateTimeMultiplier =
        std::min(PlayerUpdateTimeMultiplier + FAST_RATE * deltaTime, GameConstants::PowerupMaxSpeed);
}

void GamePlayer::ReturnToNormalSpeed(float deltaTime) {
    float& factor = PlayerUpdateTimeMultiplier;
    // Each side uses the rate that took the factor there, and the clamp stops it at 1. Both 0.84
    // and 1.3 need half a second to return.
    factor =
        factor < 1 ? std::min(factor + SLOW_RATE * deltaTime, 1.0f) : std::max(factor - FAST_RATE * deltaTime, 1.0f);
}

void GamePlayer::StartShieldFlashing() {
    if (!std::exchange(m_ShieldFlashing, true)) StartRoutine(FlashShield(FLASH_SECONDS));
}

void GamePlayer::HideShield() {
    // The flag must go down too, or a Flash loop that watches it would switch the renderer on
    // again.
    m_ShieldFlashing = false;
    Show(m_shieldRenderer, false);
}

// The flag is passed as a member pointer so that the loop reads its present value after each wait,
// and stops once it is cleared. The renderer is left in whichever state it had, so whoever clears
// the flag must also set the visibility, as HideShield does.
Routine GamePlayer::Flash(Ref<MeshRenderer> renderer, bool GamePlayer::*isFlashing, float period) {
    while (this->*isFlashing && renderer) {
        renderer->SetEnabled(!renderer->IsEnabled());
        co_await Seconds(period);
    }
}

}  // namespace tibba
