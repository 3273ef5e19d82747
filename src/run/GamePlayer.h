#pragma once

#include "content/QFLeaderboardID.h"
#include "core/Singleton.h"
#include "run/CharacterAnimator.h"
#include "run/Heading.h"
#include "run/InputManager.h"
#include "run/csSmoothFollow.h"
#include "run/stCell.h"

namespace tibba {

class Chav;
class CharacterData;

/// The hero. She has no physics: her place follows from her cell and her progress through it (both in GameData), and
/// every hit is a test of that progress, her lean, her jump and her slide. The bodies are in run/hero/, by topic.
class GamePlayer : public Singleton<GamePlayer> {
public:
    /// Her time factor: slow time lowers it to 0.4, sprints and boosts raise it to 2.
    float PlayerUpdateTimeMultiplier = 1;
    /// The tutorial takes these away and gives them back one lesson at a time.
    bool isAllowedToSwipeUp = true;
    bool isAllowedToSwipeDown = true;
    bool isAllowedToSwipeRight = true;
    bool isAllowedToSwipeLeft = true;
    bool isAllowedToLeanLeft = true;
    bool isAllowedToLeanRight = true;
    bool isArrowShowing = false;
    bool IsDead = true;
    /// On the street's centre line, at the height of her jump.
    Vec3 Position;

    Template ShadowTemplate, WingTemplate, WingOrangeTemplate, ShieldTemplate;
    Ref<ParticleSystem> SmokeParticles, SlideDustParticles, CoinParticles, PowerupStarsParticles;
    QFLeaderboardID TTRScoreLeaderboard;

    /// Makes her model on the first cell and resets the run's counters.
    void CreatePlayer();
    /// One frame, in steps of at most 1/60 s.
    void OnUpdate();
    void UpdatePlayer(float deltaTime);
    void ResetPlayerData();
    void CleanupPlayerObjects();
    Template GetSelectedCharacterTemplate() const;
    /// Makes a bare second model of the selected costume, which takes over from the first.
    void ChangeSkin();
    void FireStartingSmokeParticles();

    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft() { ChooseTurn(Side::Left, isAllowedToSwipeLeft); }
    void OnSwipeRight() { ChooseTurn(Side::Right, isAllowedToSwipeRight); }
    void Jump();
    /// The slide.
    void SLIDEMOFO();

    /// Shows the shield of a sprint, a boost or invincibility.
    void SetPlayerAsPowered() const;

    /// Raises the wings, when she owns a pair and they have cooled down.
    void ActivateResurrection();
    /// Raises the orange wings, which last until they have taken a hit.
    void ActivateSuperResurrection(bool ignoreQuantity);
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers(float deltaTime);
    /// Starts her death; or, when forced, abandons the run without banking it.
    void KillPlayer(bool forceDeath);
    void OpenResurrectionPrompt();
    /// Brings her back, on a plain stretch of street, half a second from now.
    void OnMenuResurrect();
    /// Ends the run for good and banks it.
    void SendToDeathMenu();
    void SavePlayerData();

    float GetTargetTilt() const { return m_TargetTilt; }
    /// How far she is to the right of the centre line.
    float Tilt() const { return m_tilt; }
    enCellDir Direction() const { return m_PlayerDirection; }
    /// The way she will go at the next corner.
    enCellDir NextDirection() const { return m_PlayerNextDirection; }
    bool IsJumping() const { return m_PlayerJumpHeight > 0; }
    bool IsSliding() const { return m_PlayerSlide > 0; }
    float SlideSecondsLeft() const { return m_PlayerSlide; }
    /// A slide may be renewed in its last moments.
    bool CanSlide() const;
    /// She takes corners by herself.
    bool IsSteered() const;
    /// She runs through obstacles.
    bool IsPowered() const;
    static bool IsOnAnyBoost();
    /// A pair of wings will take the next hit.
    static bool IsProtected();

protected:
    void Start() override;

private:
    enum class Lane { Left, Middle, Right };

    static constexpr float FLASH_SECONDS = 0.1f;

    // HeroCreation.cpp
    void ResetRunCounters();
    void CreateModel();
    void ReturnToFirstCell();
    void CreateAttachments(const CharacterData& costume);
    Ref<GameObject> CreateWings(const Template& wings, Transform& attachPoint) const;
    void FitAttachments(const CharacterData& costume) const;
    Routine StartingSmoke();
    static void Show(Ref<MeshRenderer> renderer, bool shown);

    // HeroFrame.cpp
    void RunFrame();
    static bool HasLeftFirstCell();
    void HandOverCamera();
    void RunSubSteps();
    void PlaceParticles() const;
    void UpdateLivingPlayer(float deltaTime);
    void UpdateSpeedAndProgress(float deltaTime);
    void UpdatePosition(float deltaTime);
    void UpdateLane();

    // HeroMoves.cpp
    void ChooseTurn(Side side, bool& permission);
    void TakeTurn(Side side);
    void AutoCornerTurnForThreeLaneMovementMode();
    void SmoothTiltingStart(float deltaTime);
    void UpdateLean(float deltaTime);
    void ReadTilt(float deltaTime);
    void DoubleJump();
    void ApplyJumpForce(bool doubleJump);
    /// Slow time stretches a jump and a slide, but speed does not shorten them.
    float Slowed(float deltaTime) const;
    void UpdateJump(float deltaTime);
    void UpdateSlide(float deltaTime);
    void DiveAnimation();
    void UpdateDeathMotion(float deltaTime);
    void PlaceShadow() const;

    // HeroInput.cpp
    bool TakesGestures() const;
    void OnSwipeReceived(InputManager& sender, InputManager::Swipe swipe);
    void HandleM_InputManagerTouchBegin(InputManager& sender, const Touch& touch);
    void HandleM_InputManagerTouchEnded(InputManager& sender, const Touch& touch);
    void UpdateInput();
    void ReadKeys();
    void FinishLesson(bool& permission);
    void UpdateTutorial();

    // HeroCollisions.cpp
    void UpdateCollisions();
    void UpdateObstacles();
    void AdvanceCell();
    bool IsHit() const;
    bool IsCaughtBy(enCellType obstacle, float progress) const;
    void TestTurn();
    void HitObstacle();
    void UpdateChavs(Vec3 playerPosition);
    void SmashChav(Chav& chav);

    // HeroPickups.cpp
    void FixedUpdate() override;
    void UpdateCoins(Vec3 playerPosition);
    void CollectCoin(Coin& coin);
    static void GainCoins(int amount);
    static void FillMultiplierBar(float amount);
    void UpdatePowerUpCollisions(Vec3 playerPosition);
    void ApplyPowerUp(const PowerUpObject& pickup);
    void StartMagnet(const GameObject& pickup);

    // HeroPowers.cpp
    void UpdatePowerupEffects(float deltaTime);
    void UpdateSlowTime(float deltaTime);
    static float SprintLength();
    /// Sprint or invincibility. True while it has metres left.
    bool UpdateShieldedPower(bool& isOn, float pickupDistance, float length);
    void UpdateBoosts(float deltaTime);
    void UpdateBoost(bool& isBoosting, int goal, float metresPerSecond, float deltaTime);
    void UpdateMagnet(float deltaTime);
    void UpdateMagnetPowerup() const;
    void SpeedUp(float deltaTime);
    void ReturnToNormalSpeed(float deltaTime);
    void StartShieldFlashing();
    void HideShield();
    Routine FlashShield(float period) { return Flash(m_shieldRenderer, &GamePlayer::m_ShieldFlashing, period); }
    Routine FlashMagnet(float period) { return Flash(m_magnetIcon, &GamePlayer::m_MagnetFlashing, period); }
    /// Blinks the renderer until the flag is cleared.
    Routine Flash(Ref<MeshRenderer> renderer, bool GamePlayer::*isFlashing, float period);

    // HeroDeath.cpp
    bool CanUseResurrect() const;
    Routine FlashObject(Ref<GameObject> wings, float period);
    void ExpireResurrection();
    void OnUsedResurrection();
    static void SpreadWings(Ref<GameObject> wings);
    void HideWings();
    void AbandonRun();
    Routine PlayDeathAnimation();
    Routine WaitForResurrection();

    // HeroBanking.cpp
    /// Reports an implausible wallet to analytics, under one of these names.
    static void CheckWallet(const std::string& whenTooHigh, const std::string& whenNegative);
    void AwardAchievements() const;
    void AwardAchievementsBeforeEnd() const;

    enCellDir m_PlayerDirection = enCellDir::North;
    enCellDir m_PlayerNextDirection = enCellDir::North;
    /// A cell whose direction differs from this one is a turning cell.
    enCellDir m_PlayerPreviousCellDirection = enCellDir::North;
    /// One turn may be chosen in each cell.
    bool m_HasTurned = false;

    float m_PlayerSlide = 0;  // seconds left
    float m_PlayerJumpHeight = 0;
    float m_PlayerJumpVelocity = 0;
    bool m_AllowDoubleJump = true;
    float m_TargetTilt = 0;
    float m_tilt = 0;
    float TiltSpeed = 0;
    Lane m_lane = Lane::Middle;

    /// The run has left its opening cut-scene.
    bool m_Playing = false;
    /// A key press is one gesture, however many steps its frame has.
    bool m_keysWereRead = false;
    bool rezTouchStart = false;
    bool isPowerupInEffect = false;
    bool m_WingsFlashing = false;
    bool m_ShieldFlashing = false;
    bool m_MagnetFlashing = false;
    bool m_IsInResurrectionMenu = false;
    /// She has tripped and is sliding on along the street.
    bool rollingForward = false;
    float deathYVel = 0;
    /// The death or the revival that is under way.
    RoutineId m_fate = RoutineId::None;

    Ref<CharacterAnimator> characterAnimator;
    Ref<csSmoothFollow> m_CameraSmoothFollow;
    Ref<GameObject> m_PlayerObject, m_PlayerShadow, cameraTarget;
    Ref<GameObject> m_WingsInstance, m_WingsOrangeInstance, m_ShieldInstance, m_PowerupBillboard;
    Ref<Transform> PlayerTransform;
    Ref<MeshRenderer> m_shieldRenderer, m_magnetIcon;
};

}  // namespace tibba
