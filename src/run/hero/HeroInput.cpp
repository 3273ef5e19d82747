// Swipes, touches and keys, and the hero's side of the tutorial.

#include "core/DrawingSettings.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFUtility.h"
#include "run/GamePlayer.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

// The resurrection button lies along the screen's right edge. A touch must end nearer to the edge than it need begin.
constexpr float BUTTON_PRESS_WIDTH = 120;
constexpr float BUTTON_RELEASE_WIDTH = 80;
constexpr float BUTTON_DROP = 250;
constexpr float BUTTON_HEIGHT = 150;

constexpr int SHORTEST_TUTORIAL = 100;

// The area is 120 wide for both tests and only its left edge moves. On a screen 1000 wide a press
// counts from 880 and a release from 920, where the area runs on past the edge to 1040. Heights
// scale with the screen, widths do not.
bool IsOnResurrectionButton(const Touch& touch, float widthInPixels) {
    const float scale = DrawingSettings::HeightMultiplier();
    const Vec2 corner = Screen::Size() - Vec2(widthInPixels, BUTTON_DROP * scale);
    const Rect area{corner, corner + Vec2(BUTTON_PRESS_WIDTH, BUTTON_HEIGHT * scale)};
    return GameData::GameState() == GameState::Playing && area.Contains(touch.position);
}

}  // namespace

bool GamePlayer::TakesGestures() const {
    return GameData::GameState() == GameState::Playing && !IsDead && !GameData::IsPaused();
}

void GamePlayer::OnSwipeReceived(InputManager& /*sender*/, InputManager::Swipe swipe) {
    using enum InputManager::Swipe;
    if (!TakesGestures()) return;
    if (swipe == Up && isAllowedToSwipeUp) OnSwipeUp();
    if (swipe == Down && isAllowedToSwipeDown) OnSwipeDown();
    // Steering blocks turns only, so she can still jump and slide above this line.
    if (IsSteered()) return;
    if (swipe == Left && isAllowedToSwipeLeft) OnSwipeLeft();
    if (swipe == Right && isAllowedToSwipeRight) OnSwipeRight();
}

void GamePlayer::OnSwipeUp() {
    FinishLesson(isAllowedToSwipeUp);
    // Brings the tutorial back to its full speed, which UpdateSpeedAndProgress takes from this
    // multiplier.
    GameData::TutorialMultiplier() = 1;
    Jump();
}

void GamePlayer::OnSwipeDown() {
    FinishLesson(isAllowedToSwipeDown);
    GameData::TutorialMultiplier() = 1;
    SLIDEMOFO();
}

// The permission is taken by reference and withdrawn, so the same swipe is refused until it is
// granted again. Outside the tutorial nothing changes.
void GamePlayer::FinishLesson(bool& permission) {
    if (GameData::IsInTutorial()) isArrowShowing = permission = false;
}

void GamePlayer::HandleM_InputManagerTouchBegin(InputManager& /*sender*/, const Touch& touch) {
    if (IsOnResurrectionButton(touch, BUTTON_PRESS_WIDTH)) rezTouchStart = true;
}

void GamePlayer::HandleM_InputManagerTouchEnded(InputManager& /*sender*/, const Touch& touch) {
    // The mark is cleared by any touch that ends, on the button or off it, so it cannot carry over
    // to a later touch.
    if (std::exchange(rezTouchStart, false) && IsOnResurrectionButton(touch, BUTTON_RELEASE_WIDTH))
        ActivateResurrection();
}

void GamePlayer::UpdateInput() {
    if (!HasLeftFirstCell()) return;
    // While she is steered the cell chooses the direction, so she takes corners without a swipe.
    if (IsSteered()) m_PlayerNextDirection = GameData::PlayerCurrentCell()->CellDirection;
    // Asked in each step, yet a repeat costs nothing: once the wings are on, CanUseResurrect
    // refuses.
    if (InputManager::Instance().HasDoubleTapped()) ActivateResurrection();
    if (QFApplication::HasKeyboard && !std::exchange(m_keysWereRead, true)) ReadKeys();
}

void GamePlayer::ReadKeys() {
    using Input::KeyWentDown;
    if ((KeyWentDown(Key::LeftArrow) || KeyWentDown(Key::A)) && isAllowedToSwipeLeft) OnSwipeLeft();
    if ((KeyWentDown(Key::RightArrow) || KeyWentDown(Key::D)) && isAllowedToSwipeRight) OnSwipeRight();
    if (KeyWentDown(Key::DownArrow) && isAllowedToSwipeDown) OnSwipeDown();
    if (KeyWentDown(Key::UpArrow) && isAllowedToSwipeUp) OnSwipeUp();
    if (KeyWentDown(Key::Space)) ActivateResurrection();
}

void GamePlayer::UpdateTutorial() {
    // The lessons are over only when she stands on a cell that was not forced, and has run more
    // than 100.
    if (!GameData::IsInTutorial() || GameData::PlayerCurrentCell()->ForcedCellType) return;
    if (GameData::DistanceThisRun() <= SHORTEST_TUTORIAL) return;

    GameData::IsInTutorial() = false;
    // Set to one tile, not zero, so that HasLeftFirstCell stays true and input and tilting go on
    // without a break.
    GameData::DistanceThisRun() = GameConstants::DistancePerTile;
    GameData::Instance().finishedTutorial.SetValue(true);
    PlayerData::SaveAll();
    PluginInterface::AnalyticsManager::LogEvent("FirstOpen", "TutorialCompleted",
                                                std::to_string(PlayerData::TotalNumberOfRuns().Value()));
}

}  // namespace tibba
