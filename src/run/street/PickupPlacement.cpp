// Power-ups, letters, tokens and collectables: at most one to a cell.

#include "content/RemoteConfigData.h"
#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/DailyTaskManager.h"
#include "events/MenuWeeklyHunt.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"
#include "run/GamePlayer.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

constexpr std::size_t CELLS_BEFORE_FIRST_PICKUP = 3;
constexpr float NEAREST_NEXT_TOKEN = 1500;
constexpr float FURTHEST_NEXT_TOKEN = 2000;
// Shortens the gap to between 1200 and 1600 metres.
constexpr float TOKEN_DAY_SPACING = 0.8f;

/// One draw decides: the first power-up whose threshold it is above, and which may be placed, is.
struct Thresholds {
    float slowTime, sprint, invincibility, magnet;
};
// With everything owned and no increase, each power-up has a fifth of the draws. The thresholds
// below leave half of them to the coin multiplier and a tenth to slow time.
constexpr Thresholds USUAL_THRESHOLDS{0.8f, 0.6f, 0.4f, 0.2f};
constexpr Thresholds DINO_THRESHOLDS{0.9f, 0.8f, 0.75f, 0.5f};

bool IsTokenDay() {
    return TTDailyEvents::Instance().IsToday(TTEventType::IncreaseGachaTokenChance);
}

// A true result also moves the mark on, so ask only when a token is going to be placed.
bool TakeTokenIfDue() {
    if (GameData::hasGotMysteryBoxTokenThisRun() || GameData::DistanceThisRun() < GameData::mysteryTokenDistance()) {
        return false;
    }
    const float spacing = IsTokenDay() ? TOKEN_DAY_SPACING : 1;
    // Counted from the old mark and not from her present distance: a mark at 1500 moves to between
    // 3000 and 3500 on a usual day.
    GameData::mysteryTokenDistance() += ToInt(spacing * Random::Range(NEAREST_NEXT_TOKEN, FURTHEST_NEXT_TOKEN));
    return true;
}

std::optional<PowerUpType> ChoosePowerUp() {
    const Thresholds& above = TTCharacterData::Instance().Dino.IsEquipped() ? DINO_THRESHOLDS : USUAL_THRESHOLDS;
    const auto owns = [](const LocalPrefsInt& level) { return level.Value() > 0; };
    // Sprint and invincibility exclude each other, and neither is offered again while it is on.
    const bool isPowered = GameData::IsSprinting() || GameData::IsInvincible();

    const float draw = Random::Value();
    // Unlike the others, slow time does not fall through: a draw above its threshold gives nothing
    // if she does not own it.
    if (draw > above.slowTime)
        return owns(PlayerData::TimeSlow()) ? std::optional(PowerUpType::SlowTime) : std::nullopt;
    // The increase lowers the threshold and so widens the range: 0.05 turns 0.6 into 0.55. A draw
    // that fails here goes on to invincibility, magnet and coin multiplier.
    if (draw > above.sprint - PlayerData::SprintChanceIncrease() && owns(PlayerData::Sprint()) && !isPowered) {
        return PowerUpType::Sprint;
    }
    if (draw > above.invincibility && owns(PlayerData::Invincibility()) && !isPowered)
        return PowerUpType::Invincibility;
    if (draw > above.magnet && owns(PlayerData::Magnet())) return PowerUpType::Magnet;
    if (draw > 0 && owns(PlayerData::CoinMultiplier())) return PowerUpType::CoinMultiplier;
    return std::nullopt;
}

Template TemplateFor(PowerUpType type, const TibbaRunPickups& templates) {
    switch (type) {
        case PowerUpType::SlowTime:
            return templates.SandTimerTemplate;
        case PowerUpType::CoinMultiplier:
            return templates.CoinMultiplierTemplate;
        case PowerUpType::Sprint:
            return templates.SprintTemplate;
        case PowerUpType::Invincibility:
            return templates.InvincibilityTemplate;
        case PowerUpType::Magnet:
            return templates.MagnetTemplate;
        case PowerUpType::MysteryBoxToken:
            return templates.MysteryBoxTokenTemplate;
        case PowerUpType::CollectablesCharacter:
            return templates.collectablesTokenTemplate;
        default:
            // Empty for a type without a template, which PlacePickup reports.
            return {};
    }
}

Vec3 PickupSpot(const stCell& cell) {
    const Vec3 centre = cell.CellPosition + UP * GameConstants::PowerupHeight;
    // On a ledge the spot moves to the safe side, by as far as TiltRange.
    return cell.IsLedge() ? centre + Ahead(Turned(cell.CellDirection, cell.SafeSide())) * GameData::TiltRange()
                          : centre;
}

}  // namespace

// Checks whether the cell may have a pick-up before anything is chosen, because choosing a token
// or a collectable already moves its next turn.
void csTibbaRun::CreatePowerup(stCell& cell) {
    if (GamePlayer::IsOnAnyBoost()) return;
    if (cell.CellType == enCellType::NonJump || cell.CellType == enCellType::DuckObstacle) return;
    // The two chances add up: 0.1 and 0.05 need a draw above 0.85.
    const bool isLucky = Random::Value() > 1 - (GameConstants::PowerupChance + PlayerData::PowerupChanceIncrease());
    if (!isLucky || cellsSpawned.size() < CELLS_BEFORE_FIRST_PICKUP || cell.IsCorner()) return;

    // While letters are being spawned they take the place of every other pick-up.
    if (DailyTaskManager::SpawningLetters()) {
        DailyTaskManager::Instance().SpawnLetter(cell, PickupSpot(cell));
    } else if (const std::optional<PowerUpType> type = ChoosePickup()) {
        PlacePickup(cell, *type, PickupSpot(cell));
    }
}

// Collectables go before tokens, and tokens before power-ups. In the tutorial only power-ups are
// considered, so neither the collectable's time nor the token's mark is touched.
std::optional<PowerUpType> csTibbaRun::ChoosePickup() {
    if (GameData::IsInTutorial()) return ChoosePowerUp();
    if (IsCollectableDue()) {
        // After the cut-off date a due collectable turns into a power-up, without a look at the
        // token.
        if (DateTime::Now() > monthlyCollectableCutOffDate) return ChoosePowerUp();
        // Restarts the wait that IsCollectableDue measures.
        lastCollectableTime = Time::Now();
        return PowerUpType::CollectablesCharacter;
    }
    return TakeTokenIfDue() ? PowerUpType::MysteryBoxToken : ChoosePowerUp();
}

bool csTibbaRun::IsCollectableDue() const {
    const Ref<MenuWeeklyHunt> hunt = NMenuManager::Instance().menuWeeklyHunt;
    // In percent, and doubled on a token day: 30 becomes 60.
    const float chance = static_cast<float>(RemoteConfigData::MonthlyCollectibleSpawnChance()) * (IsTokenDay() ? 2 : 1);
    // The hunt is tested before it is used, and the random draw comes last, once all the other
    // conditions hold.
    return MenuWeeklyHunt::isCollectablesActive && hunt &&
           Time::Now() - lastCollectableTime >= SpawnCollectableTime(hunt->GetCollectablesFound()) &&
           !hunt->HasUnlocked() && Random::Range(0.0f, 100.0f) < chance;
}

// The wait depends on how many were found: 9 is still stage one, 10 is stage two. From 100 on
// there is no wait.
int csTibbaRun::SpawnCollectableTime(int found) {
    if (found < 10) return RemoteConfigData::MonthlyCollectibleTimeStageOne();
    if (found < 25) return RemoteConfigData::MonthlyCollectibleTimeStageTwo();
    if (found < 50) return RemoteConfigData::MonthlyCollectibleTimeStageThree();
    if (found < 75) return RemoteConfigData::MonthlyCollectibleTimeStageFour();
    if (found < 100) return RemoteConfigData::MonthlyCollectibleTimeStageFive();
    return 0;
}

void csTibbaRun::PlacePickup(stCell& cell, PowerUpType type, Vec3 spot) const {
    const Template pickup = TemplateFor(type, monthlyArt->PickupTemplates);
    // The cell then simply stays without a pick-up.
    if (!pickup) return Log::Error("The model of pick-up {} is missing", static_cast<int>(type));
    // Only the collectable is turned to face along the street.
    const Quat rotation = type == PowerUpType::CollectablesCharacter ? Facing(cell.CellDirection) : Quat();
    cell.PowerUp = {pickup.Instantiate(spot, rotation), type};
    // The list gets its own copy of the entry, so it still has it after PowerUp is emptied.
    cell.m_Powerups.push_back(*cell.PowerUp);
}

}  // namespace tibba
