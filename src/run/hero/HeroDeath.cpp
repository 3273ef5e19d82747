// The wings that take a hit for the hero, her death, and its two ways out.

#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"
#include "run/hero/RunAchievements.h"

namespace tibba {
namespace {

// A fatal hit starts one routine, kept in m_fate, that plays the death, waits, and then picks an
// ending: revival if wings are on, the death menu in the tutorial, the offer to come back
// otherwise. Both kinds of wings are flags in GameData, raised by the Activate methods and read
// through IsProtected. A revival runs as a second routine that replaces the first in m_fate, so
// stopping m_fate cancels whichever is pending. SendToDeathMenu settles a finished run, while
// AbandonRun drops it without reporting a score.
constexpr float WINGS_WARNING_SECONDS = 3;
/// Wings that run out after this point of a cell see her past its obstacle.
constexpr float GRACE_FROM_PROGRESS = 0.3f;
constexpr float DEATH_SECONDS = 1.6f;
constexpr float REVIVAL_SECONDS = 0.5f;
constexpr int SHORT_RUN_METRES = 750;

// Gives null for missing wings, so callers may pass an instance that was never created.
Ref<MeshRenderer> FeathersOf(Ref<GameObject> wings) {
    return wings ? wings->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
}

// The result is false in every case, so that a check can log its reason and refuse in one return
// statement.
bool Refuse(std::string_view reason) {
    Log::Info("Cannot resurrect: {}", reason);
    return false;
}

void ResetOneRunAwards() {
    if (RemoteConfigData::AwardsOnOff()) AwardManager::Instance().ResetOneRuns();
}

}  // namespace

bool GamePlayer::IsProtected() {
    return GameData::IsResurrectionActive() || GameData::IsSuperResurrectionActive();
}

// The first check that fails decides the reason logged. Stock and cooldown are not looked at here;
// each kind of wings tests its own.
bool GamePlayer::CanUseResurrect() const {
    if (GameData::IsInTutorial()) return Refuse("Complete tutorial first");
    if (GameData::GameState() != GameState::Playing) return Refuse("Game not in playing state");
    if (IsProtected()) return Refuse("Resurrection already active");
    return true;
}

void GamePlayer::ActivateResurrection() {
    LocalPrefsInt& owned = PlayerData::Resurrection();
    // An empty stock or a running cooldown refuses without a log line. The cooldown is counted on
    // below zero, hence the test for more than 0 rather than for equality.
    if (!CanUseResurrect() || owned.Value() < 1 || GameData::ResurrectionCooldownLeft() > 0) return;
    GameData::ResurrectionTimeLeft() = GameConstants::ResurrectionTime;
    --owned;
    GameData::IsResurrectionActive() = true;
    // Must follow the decrement, or the HUD would show the wings just spent.
    GameData::ResurrectionHUDString() = owned.ToString();
    SpreadWings(m_WingsInstance);
    Mission::AddProgressToMissions(MissionType::Resurrections, 1);
    AwardManager::Report(AwardType::Resurrection, 1);
    NMenuManager::Instance().OnResurrectionUsed();
}

// With ignoreQuantity the wings are given without touching the stock. No time is set, because
// UpdateResurrectionTimers counts down the ordinary kind only; these stay until OnUsedResurrection
// clears them.
void GamePlayer::ActivateSuperResurrection(bool ignoreQuantity) {
    if (!CanUseResurrect()) return;
    if (!ignoreQuantity) {
        LocalPrefsInt& owned = PlayerData::SuperResurrection();
        if (owned.Value() <= 0) return;
        --owned;
    }
    GameData::IsSuperResurrectionActive() = true;
    SpreadWings(m_WingsOrangeInstance);
}

// HideWings switches off the renderer and leaves the object active, so showing the wings again
// needs both switched on.
void GamePlayer::SpreadWings(Ref<GameObject> wings) {
    if (wings) wings->SetActive(true);
    Show(FeathersOf(wings), true);
}

void GamePlayer::HideWings() {
    m_WingsFlashing = false;
    Show(FeathersOf(m_WingsInstance), false);
    Show(FeathersOf(m_WingsOrangeInstance), false);
}

void GamePlayer::UpdateResurrectionTimers(float deltaTime) {
    if (GameData::IsResurrectionActive()) {
        // The compound assignment yields the reduced value, so left is already the time after this
        // step.
        const float left = GameData::ResurrectionTimeLeft() -= deltaTime;
        if (left <= 0) {
            ExpireResurrection();
        } else if (left <= WINGS_WARNING_SECONDS && !std::exchange(m_WingsFlashing, true)) {
            // The exchange lets the first step inside the last three seconds start the flashing;
            // later steps find the flag set and start no second routine.
            StartRoutine(FlashObject(m_WingsInstance, FLASH_SECONDS));
        }
    }
    // The cooldown stands still while either kind of wings is on.
    if (!IsProtected()) GameData::ResurrectionCooldownLeft() -= deltaTime;
}

Routine GamePlayer::FlashObject(Ref<GameObject> wings, float period) {
    return Flash(FeathersOf(wings), &GamePlayer::m_WingsFlashing, period);
}

void GamePlayer::ExpireResurrection() {
    HideWings();
    // Running out at 0.1 of a cell ends the protection at once. At 0.5 the feathers vanish but the
    // flag stays up, so this method is called again on later steps until progress is below 0.3 and
    // the flag can fall.
    if (GameData::PlayerTimer() < GRACE_FROM_PROGRESS) {
        GameData::IsResurrectionActive() = false;
    } else if (std::exchange(GameData::PlayerCurrentCell()->RezUsedOnCell, true)) {
        return;
    }
    Mission::AddProgressToMissions(MissionType::ResurrectionsWithoutUse, 1);
}

// Ends both kinds together, whichever took the hit, and starts the cooldown that
// ActivateResurrection checks.
void GamePlayer::OnUsedResurrection() {
    GameData::ResurrectionTimeLeft() = 0;
    GameData::IsResurrectionActive() = GameData::IsSuperResurrectionActive() = false;
    GameData::ResurrectionCooldownLeft() = GameConstants::ResurrectionTimeout;
    HideWings();
}

void GamePlayer::KillPlayer(bool forceDeath) {
    // Adds the part of the current cell she has covered: progress 0.5 is worth half of
    // DistancePerTile. A second call on a dead hero adds nothing.
    if (!IsDead) GameData::AddDistanceToRun(ToInt(GameData::PlayerTimer() * GameConstants::DistancePerTile));
    // Works on a dead hero too, so a run can be left during the death animation or while the offer
    // is open.
    if (forceDeath) {
        AbandonRun();
    } else if (!IsDead) {
        m_fate = StartRoutine(PlayDeathAnimation());
    }
}

void GamePlayer::AbandonRun() {
    // Or the offer to come back would open over the main menu.
    StopRoutine(m_fate);
    Mission::ResetOneRunMissions();
    ResetOneRunAwards();
    ResetPlayerData();
    PlayerData::SaveAll();
    CleanupPlayerObjects();
}

Routine GamePlayer::PlayDeathAnimation() {
    IsDead = true;
    // Held by value across the wait, so that the mark below goes to the cell she died on even if
    // the current cell has changed.
    const CellPtr cell = GameData::PlayerCurrentCell();
    if (cell->CellType == enCellType::JumpObstacle) {
        DiveAnimation();
    } else {
        characterAnimator->AnimateSplatDeath();
        AudioManager& audio = AudioManager::Instance();
        audio.PlaySound(cell->DeathSoundEffect ? cell->DeathSoundEffect : audio.Splat);
    }

    co_await Seconds(DEATH_SECONDS);
    // Asked after the wait, not at the hit. UpdateLivingPlayer, which runs the wings' clock, is
    // skipped while she is dead, so the wait does not use up their time.
    if (IsProtected()) {
        cell->RezUsedOnCell = true;
        OnMenuResurrect();
    } else if (GameData::IsInTutorial()) {
        SendToDeathMenu();
    } else {
        OpenResurrectionPrompt();
    }
}

void GamePlayer::OpenResurrectionPrompt() {
    // UpdatePlayer does nothing while this is set, which freezes her where she fell.
    // WaitForResurrection clears it.
    m_IsInResurrectionMenu = true;
    NMenuManager::Instance().OpenResurrectionMenu();
}

void GamePlayer::OnMenuResurrect() {
    // PlayDeathAnimation calls this from inside the routine being stopped, so nothing there may
    // rely on running after the call.
    StopRoutine(m_fate);
    m_fate = StartRoutine(WaitForResurrection());
}

Routine GamePlayer::WaitForResurrection() {
    co_await Seconds(REVIVAL_SECONDS);
    // Clearing rollingForward as well lets HandOverCamera give the camera its target back after a
    // dive.
    IsDead = m_IsInResurrectionMenu = rollingForward = false;
    ActivatePaidResurrection();
    csTibbaRun::Instance().CreateResurrectionCells();
}

void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive() = true;
    // Both directions are taken from the cell, so no wrong or missed turn from before her death is
    // still pending.
    if (const CellPtr& cell = GameData::PlayerCurrentCell())
        m_PlayerDirection = m_PlayerNextDirection = cell->CellDirection;
    if (!characterAnimator) return SendToDeathMenu();
    characterAnimator->AnimateRun();
    NMenuManager::Instance().OnResurrectionUsed();
}

void GamePlayer::SendToDeathMenu() {
    if (GameData::DistanceThisRun() <= SHORT_RUN_METRES) RunAchievements::CountOne(RunAchievements::SHORT_RUNS);
    const float score = GameData::ScoreThisRun();
    // Progress is posted only once the goal is met. A score of 1234.6 counts as 1235 for the
    // mission and 1234 for the award.
    if (Mission::HasCompletedGoal(MissionType::GainPointsInSingleRun, score)) {
        Mission::AddProgressToMissions(MissionType::GainPointsInSingleRun, RoundToInt(score));
    }
    // One-run progress may be reset only after the score has been credited; the awards below keep
    // the same order.
    Mission::ResetOneRunMissions();
    AwardManager::Report(AwardType::ScorePointsOneRun, std::trunc(score));
    ResetOneRunAwards();

    ResetPlayerData();
    // Before the banking, so that the end-of-run screen compares the run with the old bests.
    NMenuManager::Instance().OnDeathMenuShow();
    GameData::GameState() = GameState::Death;
    // Needed when ActivatePaidResurrection ends up here, since WaitForResurrection has already
    // cleared the flag by then.
    IsDead = true;
    CleanupPlayerObjects();
    SavePlayerData();
    PlayerData::SaveAll();
}

}  // namespace tibba
