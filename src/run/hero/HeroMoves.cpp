// Turning, leaning, jumping, sliding and falling over.

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/GamePlayer.h"

namespace tibba {
namespace {

/// A jolt of the device this sharp, early enough in a turning cell, counts as a swipe.
constexpr float JOLT_TILT = 0.1f;
// A fraction of the cell, so jolts in its last 60 percent turn nothing.
constexpr float JOLT_UNTIL_PROGRESS = 0.4f;

constexpr float TILT_STEPS_PER_SECOND = 60;
constexpr float LESSON_LEAN = 0.2f;
constexpr float ROLL_PER_LEAN = -10;
constexpr float SHADOW_HEIGHT = 0.01f;

constexpr float SLIDE_SECONDS = 1;
constexpr float HOTDOG_SLIDE_SECONDS = 2;
// A new slide may begin once 0.2 seconds or less of the old one remain.
constexpr float SLIDE_RENEWAL = 0.2f;
constexpr float SLAM_VELOCITY = -5;
// Dust flies while between 0.7 and 0.3 seconds remain: from 0.3 to 0.7 in a slide of one second,
// from 1.3 to 1.7 in one of two.
constexpr float DUST_FROM = 0.7f;
constexpr float DUST_UNTIL = 0.3f;

constexpr float DIVE_SPEED = 1.2f;
// With the gravity below, the dive peaks after 0.3 seconds, about 0.22 above its start.
constexpr float DIVE_LIFT = 1.5f;
constexpr float DIVE_GRAVITY = 5;

}  // namespace

// True while she is invincible or while her time runs faster than normal. Her own turns are then
// ignored.
bool GamePlayer::IsSteered() const {
    return GameData::IsInvincible() || PlayerUpdateTimeMultiplier > 1;
}

void GamePlayer::ChooseTurn(Side side, bool& permission) {
    if (!TakesGestures()) return;
    FinishLesson(permission);
    // m_HasTurned allows one turn until it is cleared, so a second swipe cannot turn her twice at
    // one corner.
    if (IsSteered() || m_HasTurned) return;
    GameData::TutorialMultiplier() = 1;
    TakeTurn(side);
}

void GamePlayer::TakeTurn(Side side) {
    // Only notes the wish. She keeps facing along m_PlayerDirection, from which UpdatePosition
    // computes place and rotation.
    m_PlayerNextDirection = Turned(m_PlayerDirection, side);
    m_HasTurned = true;
}

void GamePlayer::AutoCornerTurnForThreeLaneMovementMode() {
    const bool isOnCourse = GameData::PlayerCurrentCell()->CellDirection == m_PlayerNextDirection;
    // A jolt counts only where the cell's direction differs from the one she is set to take, so
    // ordinary leaning on a straight does not turn her.
    if (isOnCourse || m_HasTurned || GameData::PlayerTimer() >= JOLT_UNTIL_PROGRESS) return;
    if (m_TargetTilt < -JOLT_TILT && !IsSteered()) TakeTurn(Side::Left);
    if (m_TargetTilt > JOLT_TILT) TakeTurn(Side::Right);
}

void GamePlayer::SmoothTiltingStart(float deltaTime) {
    if (!HasLeftFirstCell()) {
        // Holding this at zero in the first cell makes tilting come in gradually afterwards, up to
        // LeanTiltSpeed.
        TiltSpeed = 0;
        return;
    }
    GameData::AllowTilting() = true;
    const float gain = deltaTime * PlayerUpdateTimeMultiplier * GameConstants::TiltSpeedIncrease;
    TiltSpeed = std::min(TiltSpeed + gain, GameConstants::LeanTiltSpeed);
}

void GamePlayer::UpdateLean(float deltaTime) {
    if (GameData::AllowTilting()) {
        ReadTilt(deltaTime);
        GameData::CameraZRotation() = m_tilt * ROLL_PER_LEAN;
        // The pull back to the middle is left out when one side is forbidden, so a lesson's lean
        // is not worked against.
        if (isAllowedToLeanLeft && isAllowedToLeanRight) {
            m_tilt = Lerp(m_tilt, 0, PlayerUpdateTimeMultiplier * deltaTime * GameConstants::TiltLerpSpeed);
        }
        m_tilt = std::clamp(m_tilt, -GameData::TiltRange(), GameData::TiltRange());
        // UpdatePosition has just put her on the centre line, so m_tilt is her whole distance from
        // it and not a further step.
        PlayerTransform->Translate(RIGHT * m_tilt);
        cameraTarget->transform().Translate(RIGHT * m_tilt);
    }
    PlaceShadow();
}

void GamePlayer::ReadTilt(float deltaTime) {
    if (!isAllowedToLeanLeft && !isAllowedToLeanRight) return;
    m_TargetTilt = Input::Acceleration().x * TiltSpeed * GameData::TiltMultiplier();
    if (!isAllowedToLeanRight) m_TargetTilt = std::min(m_TargetTilt, 0.0f);
    if (!isAllowedToLeanLeft) m_TargetTilt = std::max(m_TargetTilt, 0.0f);
    // At a step of 1/60 the factor is 1, so m_TargetTilt is the shift per sixtieth of a second;
    // shorter steps shift her in proportion.
    m_tilt += m_TargetTilt * TILT_STEPS_PER_SECOND * deltaTime;

    if (isAllowedToLeanLeft && isAllowedToLeanRight) {
        GameData::TutorialMultiplier() = 1;
    } else if (isAllowedToLeanLeft ? m_tilt < -LESSON_LEAN : m_tilt > LESSON_LEAN) {
        // One permission alone is a lesson of the tutorial, and she has just passed it.
        GameData::TutorialMultiplier() = 1;
        // With both sides forbidden ReadTilt returns at once, so she holds this lean until a
        // permission is given again.
        isAllowedToLeanLeft = isAllowedToLeanRight = false;
    }
}

void GamePlayer::Jump() {
    // In a cutscene the swipe is only heard: no force, no animation and no mission progress.
    if (GameData::IsCutscenePlaying()) return AudioManager::Instance().PlayJump();
    if (IsJumping()) return DoubleJump();
    AudioManager::Instance().PlayJump();
    ApplyJumpForce(false);
}

void GamePlayer::DoubleJump() {
    // Granted by the first jump and withdrawn by the second, which limits her to one extra jump in
    // a flight.
    if (!m_AllowDoubleJump) return;
    // The permanent upgrade skips the stock entirely. Otherwise one is spent, and an empty stock
    // ends the attempt.
    if (PlayerData::PermaDoubleJump().Value() != 1) {
        LocalPrefsInt& owned = PlayerData::DoubleJump();
        if (owned.Value() < 1) return;
        --owned;
        GameData::DoubleJumpHUDString() = owned.ToString();
    }
    AudioManager::Instance().PlayJump();
    ApplyJumpForce(true);
}

void GamePlayer::ApplyJumpForce(bool doubleJump) {
    // Replaces the velocity instead of adding to it, so a second jump lifts her with full force
    // even when she is falling.
    m_PlayerJumpVelocity = GameConstants::PlayerJumpForce;
    m_AllowDoubleJump = !doubleJump;
    // A jump cuts a running slide short.
    m_PlayerSlide = 0;
    characterAnimator->AnimateJump(doubleJump);
    Mission::AddProgressToMissions(doubleJump ? MissionType::DoubleJumps : MissionType::Jumps, 1);
    AwardManager::Report(doubleJump ? AwardType::DoubleJump : AwardType::Jump, 1);
}

float GamePlayer::Slowed(float deltaTime) const {
    return std::min(PlayerUpdateTimeMultiplier, 1.0f) * deltaTime;
}

void GamePlayer::UpdateJump(float deltaTime) {
    m_PlayerJumpHeight += m_PlayerJumpVelocity * Slowed(deltaTime);
    if (IsJumping()) {
        m_PlayerJumpVelocity += GameConstants::PlayerJumpGravity * Slowed(deltaTime);
        Position.y += m_PlayerJumpHeight * GameConstants::PlayerJumpVisualMultiplier;
    } else {
        // Dropping the velocity too keeps the downward push of a slide begun on the ground from
        // lingering.
        m_PlayerJumpHeight = m_PlayerJumpVelocity = 0;
    }
}

bool GamePlayer::CanSlide() const {
    return m_PlayerSlide <= SLIDE_RENEWAL;
}

void GamePlayer::SLIDEMOFO() {
    if (!CanSlide()) return;
    // Cuts a jump short by driving her down, so that she can slide straight out of the air.
    m_PlayerJumpVelocity = SLAM_VELOCITY;
    m_PlayerSlide = TTCharacterData::Instance().Hotdog.IsEquipped() ? HOTDOG_SLIDE_SECONDS : SLIDE_SECONDS;
    characterAnimator->AnimateSlide();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.TibbaSlide);
    Mission::AddProgressToMissions(MissionType::Slides, 1);
    AwardManager::Report(AwardType::Slide, 1);
}

void GamePlayer::UpdateSlide(float deltaTime) {
    if (!IsSliding()) return;
    m_PlayerSlide -= Slowed(deltaTime);
    if (m_PlayerSlide > DUST_UNTIL && m_PlayerSlide < DUST_FROM) SlideDustParticles->Emit(1);
}

void GamePlayer::DiveAnimation() {
    AudioManager& audio = AudioManager::Instance();
    if (const AudioClip& sound = GameData::PlayerCurrentCell()->DeathSoundEffect) audio.PlaySound(sound);
    audio.PlaySound(audio.TibbaTripSplat);
    characterAnimator->AnimateTripDeath();
    deathYVel = DIVE_LIFT;
    // Tells UpdateDeathMotion to throw her forward and HandOverCamera to let go of her.
    rollingForward = true;
}

void GamePlayer::UpdateDeathMotion(float deltaTime) {
    Vec3 place = PlayerTransform->Position();
    if (rollingForward) {
        place += (PlayerTransform->Forward() * DIVE_SPEED + UP * deathYVel) * deltaTime;
        // She is held at ground level but still moves forward at the dive's speed.
        place.y = std::max(place.y, 0.0f);
        deathYVel -= DIVE_GRAVITY * deltaTime;
    } else if (place.y > 0) {
        // After a splat in mid-air she sinks by one unit a second.
        place.y -= deltaTime;
    }
    PlayerTransform->SetPosition(place);
    PlaceShadow();
}

void GamePlayer::PlaceShadow() const {
    // Takes only x and z from her, so the shadow stays on the ground while she is in the air.
    const Vec3 place = PlayerTransform->Position();
    m_PlayerShadow->transform().SetPosition({place.x, SHADOW_HEIGHT, place.z});
}

}  // namespace tibba
