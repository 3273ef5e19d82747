#include "playtest/Autopilot.h"

#include <algorithm>
#include <optional>

#include "core/GameData.h"
#include "run/ChavManager.h"
#include "run/Coin.h"
#include "run/GamePlayer.h"

namespace playtest {
namespace {

using namespace tibba;

constexpr float CENTRE = 0.5f;
/// Every hazard of a cell is behind her from here on.
constexpr float CLEAR = 0.62f;
/// Her lean is for the next cell from here on, when its coins are behind her too.
constexpr float LOOK_AHEAD = 0.72f;
constexpr float SLIDE_FROM = 0.15f;

constexpr float JUMP_SECONDS = -2 * GameConstants::PlayerJumpForce / GameConstants::PlayerJumpGravity;
constexpr float SWIPE_SECONDS = Gestures::SWIPE_FRAMES * Time::FIXED_STEP;
/// The fastest that a raised time factor falls back, a second.
constexpr float SLOWING_RATE = 0.6f;

constexpr float LEDGE_LEAN = 0.24f;
constexpr float DODGE_BERTH = 0.12f;
constexpr float CLEARANCE = 0.04f;
constexpr float TILT_PER_ERROR = 7;
/// The tilt that holds a lean against its spring.
constexpr float TILT_PER_LEAN = 0.31f;

const GamePlayer& Hero() {
    return GamePlayer::Instance();
}

bool IsRunning() {
    return GameData::GameState() == GameState::Playing && !GameData::IsCutscenePlaying() && !Hero().IsDead;
}

/// How far to the right of the cell's centre line the point is.
float LeanOf(Vec3 point, const stCell& cell) {
    return glm::dot(point - cell.CellPosition, Ahead(Turned(cell.CellDirection, Side::Right)));
}

std::optional<float> LeanOfNextRobot(const stCell& cell) {
    std::optional<float> lean;
    float nearest = GameConstants::CellSpacing;
    for (const Ref<Chav>& robot : ChavManager::Instance().Chavs) {
        const float ahead = glm::dot(robot->Position() - Hero().Position, Ahead(cell.CellDirection));
        if (robot->Smashed || ahead < 0 || ahead > nearest) continue;
        nearest = ahead;
        lean = LeanOf(robot->Position(), cell);
    }
    return lean;
}

float MostRewardingLean(const stCell& cell) {
    if (cell.PowerUp) return LeanOf(cell.PowerUp->mesh->transform().Position(), cell);
    if (cell.CellType == enCellType::ChavBash) return LeanOfNextRobot(cell).value_or(0);
    return cell.m_Coins.empty() ? 0 : LeanOf(cell.m_Coins.front()->Position, cell);
}

/// She keeps to her edge of the street until a robot stands in it.
float DodgingLean(const stCell& cell) {
    const float edge = std::copysign(LEDGE_LEAN, Hero().Tilt());
    const bool isBlocked = std::abs(LeanOfNextRobot(cell).value_or(0) - edge) < DODGE_BERTH;
    return isBlocked ? -edge : edge;
}

float BestLean(const stCell& cell, bool dodgesRobots) {
    if (cell.IsLedge()) return cell.SafeSide() == Side::Left ? -LEDGE_LEAN : LEDGE_LEAN;
    float lean = dodgesRobots && cell.CellType == enCellType::ChavBash ? DodgingLean(cell) : MostRewardingLean(cell);
    for (const CellCollisionArea& area : cell.ContainedCollisionAreas) {
        const bool passOnTheLeft = area.LeanStart + area.LeanEnd > 0;
        lean = passOnTheLeft ? std::min(lean, area.LeanStart - CLEARANCE) : std::max(lean, area.LeanEnd + CLEARANCE);
    }
    return lean;
}

float TiltForBestLean(bool dodgesRobots) {
    const CellPtr& cell = GameData::PlayerCurrentCell();
    const CellPtr next = cell->GetNextCell();
    const bool looksAhead = next && GameData::PlayerTimer() > LOOK_AHEAD && cell->CellType != enCellType::ChavBash;
    const float lean = BestLean(looksAhead ? *next : *cell, dodgesRobots);
    return std::clamp((lean - Hero().Tilt()) * TILT_PER_ERROR + lean * TILT_PER_LEAN, -1.0f, 1.0f);
}

/// While her time factor is above 1 nothing hurts her, and a jump would carry her into the hazard after this one.
bool WillRushThrough() {
    const float safeSeconds = (Hero().PlayerUpdateTimeMultiplier - 1) / SLOWING_RATE;
    return safeSeconds * GameData::PlayerRunSpeed() > CLEAR - GameData::PlayerTimer();
}

bool MustTurn(const stCell& cell) {
    const enCellDir chosen = Hero().NextDirection();
    return !Hero().IsSteered() && chosen != cell.CellDirection && chosen != cell.CellDirectionSecondary;
}

/// The top of the jump is to be over the cell's centre, where the obstacle and the pick-up are.
bool ShouldJump(const stCell& cell) {
    const bool isWorthIt =
        cell.CellType == enCellType::JumpObstacle || cell.CellType == enCellType::DuckJump || cell.PowerUp;
    const float factor = Hero().PlayerUpdateTimeMultiplier;
    const float lead =
        GameData::PlayerRunSpeed() * (JUMP_SECONDS / 2 * std::max(factor, 1.0f) + SWIPE_SECONDS * factor);
    return isWorthIt && !Hero().IsJumping() && GameData::PlayerTimer() >= CENTRE - lead;
}

bool ShouldSlide(const stCell& cell) {
    const float slideEnd = GameData::PlayerTimer() + Hero().SlideSecondsLeft() * GameData::PlayerRunSpeed();
    return cell.CellType == enCellType::DuckObstacle && GameData::PlayerTimer() >= SLIDE_FROM && Hero().CanSlide() &&
           slideEnd < CLEAR;
}

}  // namespace

void Autopilot::Step(bool dodgesRobots) {
    if (!IsRunning()) {
        if (std::exchange(m_isTilting, false)) m_gestures.Tilt(0);
    } else if (Hero().isAllowedToLeanLeft && Hero().isAllowedToLeanRight) {
        Tilt(TiltForBestLean(dodgesRobots));
        if (!m_gestures.IsBusy()) Swipe();
    } else {
        TakeLesson();
    }
}

void Autopilot::TakeLesson() {
    const GamePlayer& hero = Hero();
    Tilt(static_cast<float>(hero.isAllowedToLeanRight - hero.isAllowedToLeanLeft));
    if (m_gestures.IsBusy()) return;
    if (hero.isAllowedToSwipeUp) m_gestures.Swipe(Direction::Up);
    if (hero.isAllowedToSwipeDown) m_gestures.Swipe(Direction::Down);
    if (hero.isAllowedToSwipeLeft) m_gestures.Swipe(Direction::Left);
    if (hero.isAllowedToSwipeRight) m_gestures.Swipe(Direction::Right);
}

void Autopilot::Swipe() {
    const stCell& cell = *GameData::PlayerCurrentCell();
    if (MustTurn(cell)) {
        const bool left = cell.IsJunction() ? (m_junctionGoesLeft = !m_junctionGoesLeft)
                                            : cell.CellDirection == Turned(Hero().Direction(), Side::Left);
        return m_gestures.Swipe(left ? Direction::Left : Direction::Right);
    }
    if (GameData::PlayerTimer() >= CLEAR || WillRushThrough()) return;
    if (ShouldSlide(cell)) m_gestures.Swipe(Direction::Down);
    if (GameData::PlayerTimer() < CENTRE && ShouldJump(cell)) m_gestures.Swipe(Direction::Up);
}

void Autopilot::Tilt(float g) {
    m_isTilting = true;
    m_gestures.Tilt(g);
}

}  // namespace playtest
