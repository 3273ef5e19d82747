// The tutorial's lessons. Each takes every gesture away, brings the hero to a standstill and allows the one to be
// learnt. All steps start together, and each waits for its own distance.

#include <algorithm>

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "menus/MenuPlay.h"
#include "run/GamePlayer.h"
#include "run/TutorialData.h"
#include "run/stCell.h"

namespace tibba {
namespace {

using GameConstants::DistancePerTile;

/// As a text's time: it stays up until the hero is a cell further on.
constexpr float HELD = 0;
constexpr float TEXT_FADE_SECONDS = 0.75f;

constexpr float SLOW_DOWN_SECONDS = 0.85f;
/// The share of the slow-down after which the lesson's gesture is taken.
constexpr float GESTURE_ALLOWED_FROM = 0.4f;

constexpr float ARROW_SWEEP_SECONDS = 0.4f;
constexpr float ARROW_REST_SECONDS = 0.8f;
constexpr Vec3 LEAN_MARKER_POSITION{0.23f, 0.02f, -1};

// Waits once before the first check, so a step whose distance is already covered still goes ahead
// a little later than it was started.
Routine Reach(int metres) {
    do {
        co_await EndOfFrame();
    } while (GameData::DistanceThisRun() < metres);
}

/// A step that is left behind is skipped, as when the lessons start afresh after a pause.
bool IsLeftBehind(int metres) {
    return GameData::DistanceThisRun() > metres + DistancePerTile;
}

// Counts the current frame at once, so the text dims from the first step: 0.375 seconds in, alpha
// is 0.5. The loop can stop short of zero, hence the last assignment.
Routine FadeOut(Ref<CanvasGroup> panel) {
    float elapsed = Time::Delta();
    while (elapsed < TEXT_FADE_SECONDS) {
        panel->alpha = 1 - elapsed / TEXT_FADE_SECONDS;
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    panel->alpha = 0;
}

}  // namespace

// A stopped routine never reaches its own clean-up, so the panels and the arrow are hidden here.
// Without StopAllRoutines, two sets of lessons could run side by side.
void MenuPlay::LoadTutorialSprites() {
    for (const auto& panel : {jumpTutorialPanel, slideTutorialPanel, turnCornersTutorialPanel,
                              avoidStreetsTutorialPanel, bashEnemyTutorialPanel, collectCoinsTutorialPanel}) {
        panel->SetActive(false);
    }
    justArrowTutorialRect->SetActive(false);
    StopAllRoutines();
    if (!GameData::IsInTutorial()) return;

    // A lesson that was cut short may have left the hero standing, with no gesture to free her.
    GameData::TutorialMultiplier() = 1;
    AllowAllGestures(false);
    // A distance short of the last finished lesson means that the run began again, so every lesson
    // becomes due. After a mere pause the distance is no shorter and the record stands.
    const bool isNewRun = GameData::DistanceThisRun() < m_lastLessonMetres;
    if (isNewRun) m_lastLessonMetres = 0;
    StartLessons();
}

/// A lesson is not given twice in a run: a turn, asked for again past its corner, would send the hero the wrong way.
bool MenuPlay::IsLessonDue(int metres) const {
    return !IsLeftBehind(metres) && metres > m_lastLessonMetres;
}

// SlowDownTime, EnableLean and ShowLeanMarker count in cells, ShowTutorialText and ShowArrow in
// metres. An arrow and its lesson have to be moved together.
void MenuPlay::StartLessons() {
    using namespace TutorialData;
    const Ref<RectTransform> arrow = justArrowTutorialRect;

    StartRoutine(ShowTutorialText(jumpTutorialPanel, DISTANCE_JUMPING, 3));
    StartRoutine(SlowDownTime(4, Gesture::SwipeUp));
    StartRoutine(ShowArrow(arrow, 100, {0, -150}, {0, 150}, 0));

    StartRoutine(ShowTutorialText(slideTutorialPanel, DISTANCE_SLIDING, 3));
    StartRoutine(SlowDownTime(7, Gesture::SwipeDown));
    StartRoutine(ShowArrow(arrow, 175, {0, 150}, {0, -150}, 180));

    StartRoutine(ShowTutorialText(turnCornersTutorialPanel, DISTANCE_TURNING, 3));
    StartRoutine(SlowDownTime(10, Gesture::SwipeLeft));
    StartRoutine(SlowDownTime(12, Gesture::SwipeRight));
    StartRoutine(ShowArrow(arrow, 250, {100, 0}, {-100, 0}, 90));
    StartRoutine(ShowArrow(arrow, 300, {-100, 0}, {100, 0}, 270));

    // The marker goes up one cell before the lean, its flag the reverse of the lean's direction.
    // EnableLean has to act after SlowDownTime has withdrawn every gesture, or its permission
    // would be wiped, so keep this order.
    StartRoutine(SlowDownTime(14, Gesture::LeanLeft));
    StartRoutine(EnableLean(14, Lean::Left));
    StartRoutine(ShowLeanMarker(13, false));
    StartRoutine(SlowDownTime(17, Gesture::LeanRight));
    StartRoutine(EnableLean(17, Lean::Right));
    StartRoutine(ShowLeanMarker(16, true));
    StartRoutine(ShowTutorialText(avoidStreetsTutorialPanel, DISTANCE_TILTING, HELD));
    StartRoutine(ShowTutorialText(avoidStreetsTutorialPanel, DISTANCE_TILTING + 75, HELD));

    StartRoutine(EnableAllMovement(19));
    StartRoutine(ShowTutorialText(bashEnemyTutorialPanel, DISTANCE_BASH_PUNKS, 2.5f));
    StartRoutine(ShowTutorialText(collectCoinsTutorialPanel, DISTANCE_SCORE_MULTIPLIER, 4));
}

// Checks only that the text is not left behind, not m_lastLessonMetres, so a text can show again
// after a pause. A timed text fades out; a HELD one vanishes without a fade, also when its panel
// is hidden elsewhere.
Routine MenuPlay::ShowTutorialText(Ref<CanvasGroup> panel, int metres, float seconds) {
    co_await Reach(metres);
    if (IsLeftBehind(metres)) co_return;

    panel->SetActive(true);
    panel->alpha = 1;
    if (seconds > HELD) {
        co_await Seconds(seconds);
        co_await FadeOut(panel);
    } else {
        while (panel->gameObject().IsActive() && !IsLeftBehind(metres)) co_await NextFrame();
    }
    panel->SetActive(false);
}

Routine MenuPlay::SlowDownTime(int cells, Gesture gesture) {
    co_await Reach(cells * DistancePerTile);
    if (!IsLessonDue(cells * DistancePerTile)) co_return;

    // The hero withdraws the permission again when the player makes the gesture.
    AllowAllGestures(false);
    bool wasAllowed = false;
    // Every gesture has just been withdrawn, so without !wasAllowed the loop could end at once.
    // Later it lasts until no gesture is allowed, however long the player takes.
    for (float elapsed = 0; !wasAllowed || IsAnyGestureAllowed(); elapsed += Time::Delta()) {
        const float progress = Clamp01(elapsed / SLOW_DOWN_SECONDS);
        GameData::TutorialMultiplier() = 1 - progress;
        // Permission returns a reference, so this sets the hero's flag along with wasAllowed,
        // once. At 0.4 of 0.85 seconds the gesture comes free after about 0.34 seconds, with the
        // multiplier just under 0.6.
        if (!wasAllowed && progress > GESTURE_ALLOWED_FROM) wasAllowed = Permission(gesture) = true;
        co_await NextFrame();
    }
    GameData::TutorialMultiplier() = 1;
    // Recorded only once the permission is gone, so a lesson that was cut short is still due.
    m_lastLessonMetres = cells * DistancePerTile;
}

Routine MenuPlay::ShowArrow(Ref<RectTransform> arrow, int metres, Vec2 from, Vec2 to, float rotation) {
    co_await Reach(metres);
    if (!IsLessonDue(metres)) co_return;

    // This is the hero's own flag. The routine only raises it, and the arrow keeps moving until it
    // is cleared from elsewhere.
    bool& isArrowShowing = GamePlayer::Instance().isArrowShowing;
    isArrowShowing = true;
    arrow->SetActive(true);
    arrow->SetLocalRotation(Euler(0, 0, rotation));
    for (float elapsed = 0; isArrowShowing; elapsed += Time::Delta()) {
        // A cycle lasts 1.2 seconds. The ratio reaches 1 after 0.4 and climbs on towards 3, so the
        // rest depends on Lerp holding its end point.
        if (elapsed >= ARROW_SWEEP_SECONDS + ARROW_REST_SECONDS) elapsed = 0;
        arrow->SetAnchoredPosition(Lerp(from, to, elapsed / ARROW_SWEEP_SECONDS));
        co_await NextFrame();
    }
    arrow->SetActive(false);
}

Routine MenuPlay::EnableLean(int cells, Lean direction) {
    co_await Reach(cells * DistancePerTile);
    if (!IsLessonDue(cells * DistancePerTile)) co_return;
    Permission(direction == Lean::Left ? Gesture::LeanLeft : Gesture::LeanRight) = true;
}

Routine MenuPlay::ShowLeanMarker(int cells, bool isLeft) {
    co_await Reach(cells * DistancePerTile);
    if (IsLeftBehind(cells * DistancePerTile)) co_return;

    const auto next = GameData::PlayerCurrentCell()->GetNextCell();
    if (!next) co_return;
    // The parent comes first because the position below is local to the next cell's model: x is
    // 0.23 for isLeft and -0.23 otherwise.
    tutorialMarker->SetParent(&next->CellModel()->transform(), false);
    tutorialMarker->SetActive(true);
    tutorialMarker->SetLocalPosition(LEAN_MARKER_POSITION * Vec3(isLeft ? 1 : -1, 1, 1));
}

// Has no left-behind check, so lessons restarted beyond this cell still end the tutorial. Once
// IsInTutorial is false, LoadTutorialSprites starts no more of them.
Routine MenuPlay::EnableAllMovement(int cells) {
    while (GameData::DistanceThisRun() < cells * DistancePerTile) co_await NextFrame();

    AllowAllGestures(true);
    GameData::IsInTutorial() = false;
    GameData::Instance().finishedTutorial.SetValue(true);
    ShowTutorialLockedControls(true);
    tutorialMarker->SetActive(false);
}

// Hands out the hero's flag itself, so callers can read and set it. LeanLeft falls to the last
// return, which gives every path a reference.
bool& MenuPlay::Permission(Gesture gesture) {
    GamePlayer& hero = GamePlayer::Instance();
    switch (gesture) {
        case Gesture::SwipeUp:
            return hero.isAllowedToSwipeUp;
        case Gesture::SwipeRight:
            return hero.isAllowedToSwipeRight;
        case Gesture::SwipeDown:
            return hero.isAllowedToSwipeDown;
        case Gesture::SwipeLeft:
            return hero.isAllowedToSwipeLeft;
        case Gesture::LeanRight:
            return hero.isAllowedToLeanRight;
        case Gesture::LeanLeft:
            break;
    }
    return hero.isAllowedToLeanLeft;
}

void MenuPlay::AllowAllGestures(bool allowed) {
    // A gesture absent from GESTURES would be neither withdrawn here nor noticed by
    // IsAnyGestureAllowed.
    for (const Gesture gesture : GESTURES) Permission(gesture) = allowed;
}

bool MenuPlay::IsAnyGestureAllowed() {
    return std::ranges::any_of(GESTURES, Permission);
}

}  // namespace tibba
