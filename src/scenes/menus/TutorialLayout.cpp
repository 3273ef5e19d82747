/*
 * Builds the cards that teach the moves of a run, plus the single arrow and the lean marker, and
 * stores them in MenuPlay. AddTutorial makes each card through LessonCard, passes it to
 * SwipeLesson, LeanLesson or TipLesson to fill its row, and keeps only the CanvasGroup. The
 * wording follows the device: keys are added where there is a keyboard, and leaning depends on the
 * accelerometer.
 */
#include "scenes/menus/TutorialLayout.h"

#include "core/QFUtility.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/PickupTemplates.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float CONTROL_SIDE = 68;

// Holds references to scene objects, so a copy of a Lesson still adds to the same row.
struct Lesson {
    CanvasGroup& panel;
    /// Below the title, for what the player has to do.
    GameObject& row;
};

/// The card lies below the hero's feet, where it hides nothing of the street ahead.
Lesson LessonCard(GameObject& content, std::string name, std::string title, Color ribbon) {
    GameObject& panel = Hidden(Group(content, std::move(name), At(BOTTOM, {0, 32}, {600, 190})));
    const CardFrame card = Card(panel, std::move(title), {600, 166}, ribbon);
    return {panel.AddComponent<CanvasGroup>(), Row(card.body, "", Fill(), 10)};
}

void AddIcon(const Lesson& lesson, std::string_view icon) {
    Picture(lesson.row, "", Around(CENTRE, {}, Vec2(CONTROL_SIDE)), Icon(icon));
}

void AddWords(const Lesson& lesson, std::string words, float width) {
    Label(lesson.row, "", Around(CENTRE, {}, {width, CONTROL_SIDE + 12}), std::move(words), BODY.Sized(32));
}

Image& KeyCap(const Lesson& lesson) {
    return Picture(lesson.row, "", Around(CENTRE, {}, Vec2(CONTROL_SIDE)), Icon("keyCap"));
}

void AddLetterKey(const Lesson& lesson, std::string letter) {
    // The bottom inset lifts the letter by 4, off the middle of the cap.
    Label(KeyCap(lesson), "", Fill({.bottom = 8}), std::move(letter), BODY.Sized(38));
}

// Items stand in the row in the order they are added, each with a fixed width, so the sum has to
// fit the card. The corner lesson with keys takes 68 + 160 + 126 + 68 + 68 = 490, plus four gaps
// of 10, out of 600.
Lesson SwipeLesson(Lesson lesson, std::string swipe, float width, std::initializer_list<std::string_view> arrowKeys) {
    AddIcon(lesson, "hand");
    AddWords(lesson, std::move(swipe), width);
    if (QFApplication::HasKeyboard) {
        AddWords(lesson, "or press", 126);
        for (const std::string_view arrow : arrowKeys) {
            // These insets leave a square of 40 by 40 in the cap of 68, raised by 4 like the
            // letters.
            Picture(KeyCap(lesson), "", Fill({14, 10, 14, 18}), Icon(arrow)).color = BLUE;
        }
    }
    return lesson;
}

/// Without a sensor, two keys stand in for tilting.
Lesson LeanLesson(Lesson lesson) {
    // The sensor alone decides here, so a device with both a sensor and a keyboard is told to
    // tilt.
    if (Device::Current().Facts().hasAccelerometer) {
        AddIcon(lesson, "tiltPhone");
        AddWords(lesson, "Tilt towards the safe side, and stay there", 440);
    } else {
        AddWords(lesson, "Hold", 74);
        AddLetterKey(lesson, "Z");
        AddWords(lesson, "to lean left,", 120);
        AddLetterKey(lesson, "X");
        AddWords(lesson, "to lean right", 120);
    }
    return lesson;
}

Lesson TipLesson(Lesson lesson, std::string_view icon, std::string tip) {
    AddIcon(lesson, icon);
    AddWords(lesson, std::move(tip), 450);
    return lesson;
}

}  // namespace

void AddTutorial(MenuPlay& menu, GameObject& content) {
    // Without std::ref, bind_front would store a copy of the content object instead of referring
    // to the one passed in.
    const auto card = std::bind_front(LessonCard, std::ref(content));
    menu.jumpTutorialPanel = SwipeLesson(card("jumpTutorialPanel", "Jump!", BLUE), "Swipe up", 140, {"arrowUp"}).panel;
    menu.slideTutorialPanel =
        SwipeLesson(card("slideTutorialPanel", "Slide!", BLUE), "Swipe down", 190, {"arrowDown"}).panel;
    menu.turnCornersTutorialPanel = SwipeLesson(card("turnCornersTutorialPanel", "Turn corners!", BLUE),
                                                "Swipe left or right", 160, {"arrowLeft", "arrowRight"})
                                        .panel;
    menu.avoidStreetsTutorialPanel = LeanLesson(card("avoidStreetsTutorialPanel", "Mind the holes!", ORANGE)).panel;
    menu.bashEnemyTutorialPanel = TipLesson(card("bashEnemyTutorialPanel", "Bash the robots!", RED), "robot",
                                            "Run straight into them to smash them to bits")
                                      .panel;
    menu.collectCoinsTutorialPanel = TipLesson(card("collectCoinsTutorialPanel", "Collect coins!", PURPLE), "coins",
                                               "They fill the bar that raises your score multiplier")
                                         .panel;

    // Lies directly in the content and not in a card, so it can be shown without one.
    Image& arrow = Picture(content, "justArrowTutorialRect", Around(CENTRE, {}, {170, 170}), Icon("arrowUp"));
    arrow.color = GOLD;
    menu.justArrowTutorialRect = Hidden(arrow).rectTransform();
    menu.tutorialMarkerTemplate = LeanMarkerTemplate();
}

}  // namespace tibba
