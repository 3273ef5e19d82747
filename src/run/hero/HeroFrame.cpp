// The hero's frame, and the order of work in each of its steps.

#include <algorithm>

#include "core/CameraManager.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

// Each frame is cut into steps of at most a sixtieth of a second, and each step moves the hero in
// a fixed order: input, speed, position, lean, collisions, timers. A dead hero gets her death
// motion instead, and an open resurrection menu halts the steps altogether. Camera and particles
// are set once a frame, outside the steps. During a cutscene only the smoke is placed and the lane
// worked out. Progress through the current cell, PlayerTimer, is the value from which her place on
// the track is computed.
constexpr float LONGEST_STEP = 1.0f / 60;
/// By here the run has settled: the start boosts are off the screen and the camera turns at full speed.
constexpr int SETTLED_DISTANCE = 75;
constexpr Vec3 PARTICLE_OFFSET{0, 0.05f, 0};
constexpr Vec3 COIN_PARTICLE_ANGLES{320, 290, 180};
constexpr Vec3 BILLBOARD_OFFSET{0, 0.3f, -0.03f};
constexpr float CAMERA_TARGET_HEIGHT = 0.25f;
constexpr float SCORE_PER_CELL = 100;
// A tilt of exactly -0.02 is still the middle lane, while exactly 0.02 already counts as the right
// one.
constexpr float MIDDLE_LANE_HALF_WIDTH = 0.02f;

}  // namespace

void GamePlayer::OnUpdate() {
    if (GameData::IsCutscenePlaying()) {
        SmokeParticles->transform().SetPosition(Position + PARTICLE_OFFSET);
    } else {
        RunFrame();
    }
    UpdateLane();
}

void GamePlayer::RunFrame() {
    m_Playing = true;
    // Once true, this repeats the hand-over every frame, which is how the camera reacts when a
    // dive begins or ends.
    if (HasLeftFirstCell() || GameData::PlayerTimer() > csTibbaRun::HandOverProgress) HandOverCamera();
    GameData::AllowTilting() = true;
    if (GameData::DistanceThisRun() >= SETTLED_DISTANCE) {
        NMenuManager::Instance().OnHideStartingConsumables();
        if (m_CameraSmoothFollow) m_CameraSmoothFollow->rotationDamping = GameConstants::CameraEndDamping;
    }
    RunSubSteps();
    if (m_PlayerObject) PlaceParticles();
    if (m_CameraSmoothFollow) {
        m_CameraSmoothFollow->TargetDistance =
            IsDead ? GameConstants::CameraChaseDistance : GameConstants::CameraNormalDistance;
    }
}

bool GamePlayer::HasLeftFirstCell() {
    return GameData::DistanceThisRun() >= GameConstants::DistancePerTile;
}

void GamePlayer::HandOverCamera() {
    GameData::IsCameraInCutscene() = false;
    if (!m_CameraSmoothFollow) return;
    const bool follows = cameraTarget && !rollingForward;
    // During a dive the target is null, so the camera stops following while she tumbles ahead.
    m_CameraSmoothFollow->target = follows ? &cameraTarget->transform() : nullptr;
    if (const Ref<Animator> animator = csTibbaRun::Instance().cameraAnimator; follows && animator) {
        animator->SetBool("CutsceneBool", false);
    }
    CameraManager::Instance().MainCamera->fieldOfView = csTibbaRun::RunFieldOfView;
}

void GamePlayer::RunSubSteps() {
    // A key press lasts for the whole frame. Without this flag a long frame would act on the same
    // press once in each step.
    m_keysWereRead = false;
    // A frame of 0.04 s gives two steps of 0.0167 and one of 0.0067. A delta of zero runs no step.
    for (float left = Time::Delta(); left > 0;) {
        const float step = std::min(left, LONGEST_STEP);
        SmoothTiltingStart(step);
        UpdatePlayer(step);
        left -= step;
    }
}

void GamePlayer::PlaceParticles() const {
    for (const Ref<ParticleSystem>& system : {SlideDustParticles, CoinParticles, PowerupStarsParticles}) {
        // Done after the steps, so the systems stand where she ended the frame.
        system->transform().SetPosition(PlayerTransform->Position() + PARTICLE_OFFSET);
    }
    CoinParticles->transform().SetRotation(Euler(EulerAngles(PlayerTransform->Rotation()) + COIN_PARTICLE_ANGLES));
}

void GamePlayer::UpdatePlayer(float deltaTime) {
    if (m_IsInResurrectionMenu) return;
    if (m_PlayerObject) {
        if (IsDead) {
            UpdateDeathMotion(deltaTime);
        } else {
            UpdateLivingPlayer(deltaTime);
        }
    }
    AwardAchievementsBeforeEnd();
}

void GamePlayer::UpdateLivingPlayer(float deltaTime) {
    // Judges by the tilt read in the previous step, because UpdateLean takes the new reading
    // further down.
    AutoCornerTurnForThreeLaneMovementMode();
    if (m_PowerupBillboard) m_PowerupBillboard->transform().SetPosition(PlayerTransform->Position() + BILLBOARD_OFFSET);
    UpdateInput();
    UpdateSpeedAndProgress(deltaTime);
    // Sets the transform afresh on the centre line; UpdateLean then shifts it sideways. Collisions
    // come after both, so that they see her final place.
    UpdatePosition(deltaTime);
    UpdateLean(deltaTime);
    UpdateCollisions();
    if (characterAnimator) characterAnimator->UpdateAnimationSpeeds();
    UpdatePowerupEffects(deltaTime);
    UpdateTutorial();
    // Comes after the collisions, so that a hit in this step is judged with the wings she had when
    // it began.
    UpdateResurrectionTimers(deltaTime);
}

void GamePlayer::UpdateSpeedAndProgress(float deltaTime) {
    using namespace GameConstants;
    float& speed = GameData::PlayerRunSpeed();
    if (GameData::GameState() != GameState::Pause) {
        // The tutorial sets the speed outright from its multiplier. Otherwise it grows with time
        // and is held between MinSpeed and MaxSpeed.
        speed = GameData::IsInTutorial()
                    ? GameData::TutorialMultiplier() * SpeedStart
                    : std::clamp(speed + PlayerUpdateTimeMultiplier * deltaTime * SpeedIncrease, MinSpeed, MaxSpeed);
    }
    GameData::PlayerTimer() += PlayerUpdateTimeMultiplier * deltaTime * speed;
    // The time multiplier is left out here but used for progress. With a score multiplier of 1 a
    // cell brings 100 points at normal time and 200 at half time, since she takes twice as long to
    // cross it.
    GameData::AddScoreToRun(deltaTime * SCORE_PER_CELL * speed *
                            static_cast<float>(GameData::GetCurrentInGameMultiplier()));
}

void GamePlayer::UpdatePosition(float deltaTime) {
    // Worked out from the cell and the progress instead of being added to, so rounding errors
    // cannot build up.
    Position =
        GameData::PlayerCurrentCell()->CellPosition + Ahead(m_PlayerDirection) * OffsetInCell(GameData::PlayerTimer());
    // UpdateJump adds the height of the jump to y, so y has to start from the ground in every
    // step.
    Position.y = 0;
    UpdateJump(deltaTime);
    UpdateSlide(deltaTime);

    const Quat facing = Facing(m_PlayerDirection);
    PlayerTransform->SetPosition(Position);
    PlayerTransform->SetRotation(facing);
    cameraTarget->transform().SetPosition(Position + UP * CAMERA_TARGET_HEIGHT);
    cameraTarget->transform().SetRotation(facing);
}

void GamePlayer::UpdateLane() {
    if (m_tilt < -MIDDLE_LANE_HALF_WIDTH) {
        m_lane = Lane::Left;
    } else {
        m_lane = m_tilt < MIDDLE_LANE_HALF_WIDTH ? Lane::Middle : Lane::Right;
    }
}

}  // namespace tibba
