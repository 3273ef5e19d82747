// Making the hero for a run, and clearing her away after it.

#include "content/TTCharacterData.h"
#include "core/CameraManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "core/QFUtility.h"
#include "events/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/ChavManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

/// Out of sight, until her first step puts her on the street.
constexpr Vec3 WAITING_PLACE{0.13f, -100.7f, -2.1f};
// Where the shadow is parked when it is made.
constexpr Vec3 OFFSCREEN{-10000};
constexpr Vec3 CAMERA_TARGET_OFFSET{0, 0.25f, 0.1f};
constexpr Vec3 WINGS_OFFSET{0, 0.02f, -0.001f};
constexpr float BILLBOARD_HALF_SIZE = 0.02f;
constexpr Vec3 DOORWAY{0, 0.05f, -0.5f};
constexpr int SMOKE_PUFFS = 20;
constexpr float SLIDE_ANIMATION_SPEED = 0.7f;
constexpr float HOTDOG_SLIDE_ANIMATION_SPEED = 0.35f;
constexpr float SECONDS_UNTIL_FIRST_ROBOTS = 10;

// Finds what the wings and the shield hang on: a marked point if the model has one, else its skin,
// else its root. Only a marked point gets the costume's own offsets, in CreateAttachments.
Transform& AttachPointOf(const GameObject& model) {
    if (const auto* point = model.GetComponentInChildren<ShieldPoint>()) return point->transform();
    if (const auto* skin = model.GetComponentInChildren<SkinnedMeshRenderer>()) return skin->transform();
    return model.transform();
}

}  // namespace

void GamePlayer::Start() {
    // The check comes before the reset to zero, so that the log holds the real negative balance.
    CheckWallet("PlayerHighCoinCountOnStart", "PlayerCoinsLessThanZeroOnStart");
    if (PlayerData::Coins().Value() < 0) PlayerData::Coins().SetValue(0);
    DailyTaskManager::Instance().CheckForWordReset();
    m_CameraSmoothFollow = CameraManager::Instance().MainCamera->gameObject().GetComponentInParents<csSmoothFollow>();

    // Subscribed here and not in CreatePlayer, which runs again for later heroes and would add the
    // handlers twice.
    InputManager& input = InputManager::Instance();
    input.TouchSwipe.Add(this, &GamePlayer::OnSwipeReceived);
    input.TouchBegin.Add(this, &GamePlayer::HandleM_InputManagerTouchBegin);
    input.TouchEnded.Add(this, &GamePlayer::HandleM_InputManagerTouchEnded);
}

// Builds a new hero and puts the run's counters back to their start. The street must already
// stand, because ReturnToFirstCell takes its first cell. The model comes before the animator and
// the attachments, which are added to it.
void GamePlayer::CreatePlayer() {
    Model::UnloadUnused();
    m_Playing = false;
    rollingForward = false;
    GameData::HitHighscore() = false;
    m_TargetTilt = 0;
    if (m_PlayerObject) {
        Log::Error(
            "GamePlayer: CreatePlayer was called while m_PlayerObject was not null but it should be ok, we'll "
            "delete it and create a new one");
        // A hero left from an earlier run is given back first, or her objects would stay in the
        // scene with nothing referring to them.
        CleanupPlayerObjects();
    }
    ResetRunCounters();

    const CharacterData& costume = TTCharacterData::Selected();
    Log::Info("{}", costume.Name);
    CreateModel();
    characterAnimator = m_PlayerObject->AddComponent<CharacterAnimator>();
    const bool isHotdog = TTCharacterData::Instance().Hotdog.IsEquipped();
    // This speed is shared by all costumes, so it is set each time; otherwise the Hotdog value
    // would last into the next costume's run.
    GameConstants::AnimationSpeedSlide() = isHotdog ? HOTDOG_SLIDE_ANIMATION_SPEED : SLIDE_ANIMATION_SPEED;

    ReturnToFirstCell();
    m_PlayerSlide = 0;
    GameData::DistanceThisRun() = 0;
    CreateAttachments(costume);
    Graphics::Preload(*m_PlayerObject);
    GameData::ResurrectionCooldownLeft() = GameConstants::ResurrectionTimeout;
    FireStartingSmokeParticles();
    IsDead = false;
}

// Clears what a run counts up, together with the texts that show it. The distance is not among
// these; CreatePlayer clears it itself.
void GamePlayer::ResetRunCounters() {
    GameData::ScoreThisRun() = 0;
    GameData::MultiplierHeight() = 0;
    for (int* counter : {&GameData::ScoreCoinMultiplier(), &GameData::ChavsHit(), &GameData::CoinsCollectedOnRun(),
                         &GameData::ChavsSpawned(), &GameData::ChavsAboutToSpawn(), &GameData::ChavsBashedOnRun(),
                         &GameData::CoinsSpawned(), &GameData::CoinsMissed(), &GameData::ResurrectionsThisRun(),
                         &GameData::PowerupsCollected()}) {
        *counter = 0;
    }
    GameData::CoinHUDString() = std::to_string(0);
    GameData::DoubleJumpHUDString() = std::to_string(PlayerData::DoubleJump().Value());
    GameData::ResurrectionHUDString() = std::to_string(PlayerData::Resurrection().Value());
    GameData::HasJustBeenInRun() = true;
    GameData::AllowTilting() = false;
}

Template GamePlayer::GetSelectedCharacterTemplate() const {
    return TTCharacterData::Selected().characterTemplate;
}

void GamePlayer::CreateModel() {
    m_PlayerObject = GetSelectedCharacterTemplate().Instantiate(WAITING_PLACE);
    PlayerTransform = m_PlayerObject->transform();
    // The starting speed is the base speed times both of the player's speed factors. ChangeSkin
    // comes through here too, so it also sets the speed back to this value.
    GameData::PlayerRunSpeed() = PlayerData::FasterSpeed() * GameConstants::SpeedStart * PlayerData::FasterSpeed2();
    // The camera looks at an object of its own, a little above the hero's origin.
    cameraTarget = GameObject::Create("Camera Lookat");
    cameraTarget->transform().SetPosition(WAITING_PLACE + CAMERA_TARGET_OFFSET);
}

void GamePlayer::ChangeSkin() {
    CreateModel();
    cameraTarget->transform().SetParent(PlayerTransform.Get());
}

void GamePlayer::ReturnToFirstCell() {
    // With an empty street, at() throws.
    GameData::PlayerCurrentCell() = csTibbaRun::Instance().cellsSpawned.at(0);
    // All three are set alike, so no turn wanted earlier survives, and TestTurn sees no corner in
    // a first cell that runs north.
    m_PlayerDirection = m_PlayerNextDirection = m_PlayerPreviousCellDirection = enCellDir::North;
}

void GamePlayer::CreateAttachments(const CharacterData& costume) {
    Transform& attachPoint = AttachPointOf(*m_PlayerObject);
    m_WingsInstance = CreateWings(WingTemplate, attachPoint);
    m_WingsOrangeInstance = CreateWings(WingOrangeTemplate, attachPoint);
    // Unlike the other attachments, the shadow is not made a child of the hero here.
    m_PlayerShadow = ShadowTemplate.Instantiate(OFFSCREEN);

    m_PowerupBillboard = QFUtility::CreateBillboardWithMaterial(nullptr, BILLBOARD_HALF_SIZE);
    m_PowerupBillboard->transform().SetPosition(PlayerTransform->Position());
    m_PowerupBillboard->transform().SetParent(PlayerTransform.Get());
    m_magnetIcon = m_PowerupBillboard->GetComponent<MeshRenderer>();
    // The icon and the shield are made hidden with the hero, so that showing them later only means
    // switching a renderer on.
    Show(m_magnetIcon, false);

    m_ShieldInstance = ShieldTemplate.Instantiate(&attachPoint);
    m_shieldRenderer = m_ShieldInstance->GetComponentInChildren<MeshRenderer>();
    Show(m_shieldRenderer, false);
    // The costume's offsets are measured from a marked point and would not fit the skin or the
    // root.
    if (attachPoint.gameObject().GetComponent<ShieldPoint>()) FitAttachments(costume);
}

Ref<GameObject> GamePlayer::CreateWings(const Template& wings, Transform& attachPoint) const {
    GameObject& instance = wings.Instantiate(PlayerTransform->Position() + WINGS_OFFSET, Euler(0, 180, 0));
    instance.transform().SetParent(&attachPoint);
    // The wings wait switched off until they are needed.
    instance.SetActive(false);
    return instance;
}

void GamePlayer::FitAttachments(const CharacterData& costume) const {
    m_ShieldInstance->transform().SetLocalPosition(costume.ShieldPositionOffset);
    for (const Ref<GameObject>& wings : {m_WingsInstance, m_WingsOrangeInstance}) {
        wings->transform().SetLocalPosition(costume.WingsPositionOffset);
        // Without the override the wings keep the rotation that CreateWings gave them.
        if (costume.UseWingRotationOverride) wings->transform().SetLocalRotation(Euler(costume.WingsRotation));
    }
}

void GamePlayer::FireStartingSmokeParticles() {
    StartRoutine(StartingSmoke());
}

// Waits frame by frame while the cut-scene plays and the hero has not set off, then puffs smoke in
// the doorway. The game counts as played only after that wait. CreatePlayer clears m_Playing
// before starting this, so a value left from the last run cannot cut the wait short.
Routine GamePlayer::StartingSmoke() {
    while (GameData::IsCutscenePlaying() && !m_Playing) co_await EndOfFrame();
    SmokeParticles->transform().SetPosition(DOORWAY);
    // Switching off first makes the next line a real activation, even if the smoke is still active
    // from an earlier run.
    SmokeParticles->SetActive(false);
    SmokeParticles->SetActive(true);
    SmokeParticles->Emit(SMOKE_PUFFS);
    Mission::AddProgressToMissions(MissionType::PlayGame, 1);
    Mission::SaveAll();
}

// Ends all boosts, pick-ups and movement left over from a run. It works on shared state and does
// not need a hero to exist.
void GamePlayer::ResetPlayerData() {
    GameData::IsResurrectionActive() = GameData::IsSuperResurrectionActive() = false;
    // Destroyed directly, without EndEnemyStretch, so these enemies do not count as missed.
    ChavManager::Instance().DestroyAll();
    Show(m_magnetIcon, false);
    GameData::MagnetTimeRemaining() = GameData::TimeSlowRemaining() = 0;
    // NEVER stands for no pick-up in effect, where the timers above use zero.
    GameData::SlowTimePickup() = GameData::SprintDistancePickup() = GameData::NEVER;
    GameData::InvincibilityDistancePickup() = GameData::TripleValueDistancePickup() = GameData::NEVER;
    GameData::IsBoosting() = GameData::IsSuperBoosting() = false;
    GameData::ChavTilesRemaining() = 0;
    // Gives the hero ten seconds before enemies can come.
    GameData::ChavTimeUntilAvailable() = SECONDS_UNTIL_FIRST_ROBOTS;
    m_tilt = m_PlayerSlide = m_PlayerJumpHeight = m_PlayerJumpVelocity = 0;
    GameData::BoughtResurrectionsThisRun() = 0;
    IsDead = m_IsInResurrectionMenu = rollingForward = false;
    // Tiles queued for the old run would otherwise turn up in the next street.
    GameData::TileForceSpawnList().clear();
}

void GamePlayer::CleanupPlayerObjects() {
    if (m_PlayerObject) Log::Info("Recycled Player Object");
    // The attachments hang under the hero, so they are given back one by one before her.
    for (Ref<GameObject>* object : {&m_WingsInstance, &m_WingsOrangeInstance, &m_PlayerShadow, &m_PowerupBillboard,
                                    &m_ShieldInstance, &cameraTarget, &m_PlayerObject}) {
        // Each member is emptied as its object is handed over, so none keeps pointing at something
        // the pool may give out again.
        PoolingManager::Recycle(std::exchange(*object, nullptr));
    }
    PlayerTransform = nullptr;
    // The target lasts to the end of the frame, and must not pull the camera away from a new street's opening.
    if (m_CameraSmoothFollow) m_CameraSmoothFollow->target = nullptr;
}

void GamePlayer::Show(Ref<MeshRenderer> renderer, bool shown) {
    // An empty reference is accepted, so ResetPlayerData can hide the magnet icon before any hero
    // has been made.
    if (renderer) renderer->SetEnabled(shown);
}

}  // namespace tibba
