// Taking coins and pick-ups.

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "events/DailyTaskManager.h"
#include "events/MenuWeeklyHunt.h"
#include "events/RorirBearEvent.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/GameCoinManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// Coins and pick-ups are found by comparing the hero's position with those in her current cell
// only. Coins are tested at the fixed step, and each one taken leaves the cell's list before it
// pays money, score and a little of the multiplier bar. A pick-up is applied according to its
// type, and then the pick-ups of all spawned cells are removed. Effects are started by writing
// their remaining time or starting distance into GameData.
constexpr float MAGNET_REACH = 0.2f;
constexpr float SCORE_PER_COIN = 10;
// About a hundred coins fill the bar once.
constexpr float MULTIPLIER_PER_COIN = 0.01f;
constexpr float MULTIPLIER_GLOW_SECONDS = 3;
constexpr int PICKUP_STARS = 20;

bool IsMagnetOn() {
    return GameData::MagnetTimeRemaining() > 0;
}

// Each one counts twice, for the mission of its own kind and for the general one.
void CountPowerUp(MissionType mission) {
    Mission::AddProgressToMissions(mission, 1);
    Mission::AddProgressToMissions(MissionType::Powerups, 1);
}

/// What the Coin Multiplier would add to the run's coins as they stand.
int CoinMultiplierBonus() {
    // The factor covers the whole amount, not the extra: at 1.5 a run of 100 coins becomes 150, so
    // the bonus is 50.
    const float factor = PlayerData::AtLevel(PlayerData::CoinMultiplierAmounts, PlayerData::CoinMultiplier());
    return ToInt(factor * static_cast<float>(GameData::CoinsCollectedOnRun())) - GameData::CoinsCollectedOnRun();
}

void AddCollectable() {
    MenuWeeklyHunt& hunt = *NMenuManager::Instance().menuWeeklyHunt;
    hunt.AddCollectable();
    // Sent after the hunt has been told, so the total includes this one.
    PluginInterface::AnalyticsManager::LogEvent("MonthlyCharacterTokens", "TotalCollected",
                                                std::to_string(hunt.GetCollectablesFound()));
}

void RemoveAllPickups() {
    for (const CellPtr& cell : csTibbaRun::Instance().cellsSpawned) {
        // The cell's slot is emptied before the mesh goes back to the pool, so no cell still
        // refers to a mesh that may be reused.
        const std::optional<PowerUpObject> pickup = std::exchange(cell->PowerUp, std::nullopt);
        if (!pickup) continue;
        // The daily word places no further letter for as long as it believes that one stands.
        if (pickup->type == PowerUpType::DailyTaskLetter) DailyTaskManager::Instance().KillLetter();
        PoolingManager::Recycle(pickup->mesh);
    }
}

}  // namespace

void GamePlayer::FixedUpdate() {
    if (PlayerTransform) UpdateCoins(PlayerTransform->Position());
}

void GamePlayer::UpdateCoins(Vec3 playerPosition) {
    const CellPtr& cell = GameData::PlayerCurrentCell();
    if (!cell) return;
    // The magnet changes the reach across the ground in x and z; the reach in height stays the
    // same.
    const float across = IsMagnetOn() ? MAGNET_REACH : GameConstants::PickupDistance;
    const Vec3 reach{across, GameConstants::PickupDistanceY, across};

    // Runs from the back because coins are erased on the way. After an erase, entry stands just
    // behind the gap and the next decrement lands on the coin before it: of A, B, C, taking C
    // leads on to B.
    for (auto entry = cell->m_Coins.end(); entry != cell->m_Coins.begin();) {
        Coin& coin = **--entry;
        if (!coin.IsActive || !glm::all(glm::lessThanEqual(glm::abs(playerPosition - coin.Position), reach))) continue;
        entry = cell->m_Coins.erase(entry);
        CollectCoin(coin);
    }
}

void GamePlayer::CollectCoin(Coin& coin) {
    GainCoins(coin.MonetaryValue);
    // With the magnet on every coin counts here, including one within ordinary reach.
    if (IsMagnetOn()) RorirBearEvent::AddMissionProgress(RorirBearEvent::MAGNET_COINS);
    GameData::AddScoreToRun(SCORE_PER_COIN * static_cast<float>(GameData::GetCurrentInGameMultiplier()));
    GameCoinManager::Instance().DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.MoneyChing);
    FillMultiplierBar(MULTIPLIER_PER_COIN);
    CoinParticles->Emit(1);
}

void GamePlayer::GainCoins(int amount) {
    GameData::Instance().AddCoinsToRun(amount);
    NMenuManager::Instance().UpdateCoinDisplay();
    GameData::CoinHUDString() = std::to_string(GameData::CoinsCollectedOnRun());
}

void GamePlayer::FillMultiplierBar(float amount) {
    GameData::MultiplierHeight() += amount;
    if (GameData::MultiplierHeight() < 1) return;
    // Whatever goes beyond 1 is dropped: 0.995 plus 0.01 leaves an empty bar and not 0.005.
    GameData::MultiplierHeight() = 0;
    ++GameData::ScoreCoinMultiplier();
    GameData::MultiplierGlowTime() = MULTIPLIER_GLOW_SECONDS;
    NMenuManager::Instance().UpdateMultiplierDisplay();
}

void GamePlayer::UpdatePowerUpCollisions(Vec3 playerPosition) {
    const CellPtr& cell = GameData::PlayerCurrentCell();
    if (!cell || !cell->PowerUp || !cell->PowerUp->mesh->IsActive()) return;
    // A copy, because RemoveAllPickups empties the cell's slot at the end of this method.
    const PowerUpObject pickup = *cell->PowerUp;
    const Vec3 apart = glm::abs(playerPosition - pickup.mesh->transform().Position());
    // The reach is the same on all three axes and the magnet does not widen it.
    if (!glm::all(glm::lessThan(apart, Vec3(GameConstants::PickupDistance)))) return;

    // Has to come before the removal, since StartMagnet reads the material of a mesh that is about
    // to be recycled.
    ApplyPowerUp(pickup);
    ++GameData::PowerupsCollected();
    PowerupStarsParticles->Emit(PICKUP_STARS);
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.Powerup);
    NMenuManager::Instance().UpdateCoinDisplay();
    // Taking one pick-up clears those still standing in the other spawned cells too.
    RemoveAllPickups();
}

void GamePlayer::ApplyPowerUp(const PowerUpObject& pickup) {
    // Sprint, invincibility and triple value note the distance at which they were taken, while
    // slow time and the magnet store the time they have left.
    const auto distance = static_cast<float>(GameData::DistanceThisRun());
    switch (pickup.type) {
        case PowerUpType::SlowTime:
            // The full duration is reported on taking it, whether or not she lives to use it.
            // Sprint and invincibility report their full length in the same way.
            AwardManager::Report(AwardType::TimeSlowedTime, PlayerData::SlowTime());
            CountPowerUp(MissionType::PowerupSlowTime);
            GameData::TimeSlowRemaining() = PlayerData::SlowTime();
            break;
        case PowerUpType::CoinMultiplier:
            CountPowerUp(MissionType::PowerupCoinMultiplier);
            GainCoins(CoinMultiplierBonus());
            AwardManager::Report(AwardType::CoinMultiCollection, static_cast<float>(CoinMultiplierBonus()));
            break;
        case PowerUpType::Sprint:
            CountPowerUp(MissionType::PowerupSprint);
            AwardManager::Report(AwardType::DistanceUsingSprint, SprintLength());
            GameData::SprintDistancePickup() = distance;
            SetPlayerAsPowered();
            break;
        case PowerUpType::Invincibility:
            CountPowerUp(MissionType::PowerupInvincibility);
            GameData::InvincibilityDistancePickup() = distance;
            AwardManager::Report(AwardType::InvincibleDistance,
                                 static_cast<float>(PlayerData::InvincibilityDistance()));
            SetPlayerAsPowered();
            break;
        case PowerUpType::Magnet:
            CountPowerUp(MissionType::PowerupMagnet);
            StartMagnet(*pickup.mesh);
            break;
        case PowerUpType::TripleValue:
            GameData::TripleValueDistancePickup() = distance;
            break;
        case PowerUpType::DailyTaskLetter:
            DailyTaskManager::Instance().AwardLetter();
            break;
        case PowerUpType::MysteryBoxToken:
            GameData::hasGotMysteryBoxTokenThisRun() = true;
            break;
        case PowerUpType::CollectablesCharacter:
            AddCollectable();
            break;
    }
}

void GamePlayer::StartMagnet(const GameObject& pickup) {
    // Set, not added: a second magnet restarts the time and does not extend it.
    GameData::MagnetTimeRemaining() = PlayerData::MagnetTime();
    Show(m_magnetIcon, true);
    // Ends the warning of a magnet that was about to run out, since the new one has its full time.
    m_MagnetFlashing = false;
    const auto* look = pickup.GetComponent<MeshRenderer>();
    // The icon takes on the look of the pick-up itself, and keeps its old material if the pick-up
    // has no renderer of its own.
    if (m_magnetIcon && look) m_magnetIcon->material = look->material;
}

}  // namespace tibba
