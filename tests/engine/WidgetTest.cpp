/*
 * Drives buttons, scrolling, layout, text and touches the way a player would. The fixture puts
 * boxes on a canvas and counts clicks in one shared counter, and tests then tap or drag and check
 * that count or the resulting geometry. Input is queued first and takes effect only as frames are
 * stepped.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class WidgetTest : public EngineTest {
protected:
    GameObject& Box(Transform& parent, Vec2 position, Vec2 size) {
        GameObject& box = GameObject::CreateWidget("", &parent, {.position = position, .sizeDelta = size});
        // As a raycast target the box catches touches, which lets it act as a button or cover one.
        box.AddComponent<Image>().raycastTarget = true;
        return box;
    }
    Button& CountingButton(GameObject& object) {
        Button& button = object.AddComponent<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }
    void Drag(Vec2 from, Vec2 to) {
        InputFeed::TouchDown(0, Canvas::ToScreen(from));
        InputFeed::TouchMove(0, Canvas::ToScreen(to));
        InputFeed::TouchUp(0, Canvas::ToScreen(to));
        // Queued events are shown one per frame, so down, move and up need three steps.
        Step(3);
    }

    Transform& canvas = Canvas::Create().transform();
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenEnabledUncoveredAndReleasedOnIt) {
    Button& button = CountingButton(Box(canvas, {}, {100, 100}));
    Tap(button.gameObject());
    EXPECT_EQ(clicks, 1);

    // The button reaches 50 to either side of the centre, so the finger is lifted outside it.
    Drag({0, 0}, {200, 0});
    button.interactable = false;
    Tap(button.gameObject());
    button.interactable = true;
    // Added later, this box lies over the button and takes the tap.
    Box(canvas, {}, {300, 300});
    Tap(button.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AScrollViewTakesDragsFromItsButtonsAndClipsThem) {
    ScrollRect& list = Box(canvas, {}, {300, 200}).AddComponent<ScrollRect>();
    GameObject& content = GameObject::CreateWidget("", &list.transform(), {{0, 1}, {1, 1}, {0.5f, 1}});
    content.AddComponent<VerticalLayoutGroup>();
    list.content = content.rectTransform();
    std::vector<Ref<Button>> rows;
    for (int i = 0; i < 6; ++i) rows.emplace_back(CountingButton(Box(content.transform(), {}, {300, 100})));
    // The layout needs a frame to put the rows in place before they can be tapped.
    Step();

    // Row 3 begins 300 below the top of a view that is 200 high, so it is clipped away and must
    // not react.
    Tap(rows[3]->gameObject());
    // The finger goes down and up over row 1, which would be a click if the list had not taken the
    // drag.
    Drag({0, -80}, {0, -20});
    EXPECT_EQ(clicks, 0);
    RunFor(4);
    // The finger moved 60; anything beyond that is the list gliding on after the release.
    EXPECT_GT(list.content->AnchoredPosition().y, 60);
    list.Reveal(rows[5]->rectTransform());
    Tap(rows[5]->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnchorsFollowAResizeAndAWideWindowGetsSideBars) {
    const GameObject& corner = GameObject::CreateWidget("", &canvas, {{1, 1}, {1, 1}, {1, 1}, {}, {10, 10}});
    device.windowSize = {2000, 960};
    Step();
    // The picture is 720 wide at this height, which leaves (2000 - 720) / 2 = 640 on each side.
    // Its top right corner is then half its size from the centre: (360, 480).
    EXPECT_EQ(Screen::Left(), 640);
    EXPECT_EQ(corner.rectTransform().WorldRect().max, Vec2(360, 480));
}

TEST_F(WidgetTest, TextWrapsThenShrinksThenReportsOverflow) {
    Text& label = Box(canvas, {}, {200, 70}).AddComponent<Text>();
    label.SetText("<color=#FF0000>Two short</color> lines here");
    EXPECT_FALSE(label.Overflows());
    // More than twice the font size means that the text took at least two lines.
    EXPECT_GT(label.Extent().y, 2 * label.format.size);
    label.SetText("Unbreakableword");
    EXPECT_FALSE(label.Overflows());
    label.SetText(std::string(40, 'W'));
    EXPECT_TRUE(label.Overflows());
}

TEST_F(WidgetTest, QuickTapsShowEveryPhaseAndCount) {
    for (int i = 0; i < 2; ++i) {
        InputFeed::TouchDown(0, {50, 50});
        InputFeed::TouchUp(0, {50, 50});
    }
    for (const auto& [phase, taps] :
         {std::pair{TouchPhase::Began, 1}, {TouchPhase::Ended, 1}, {TouchPhase::Began, 2}, {TouchPhase::Ended, 2}}) {
        Step();
        // Stops the test here, since the next lines index the list.
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].tapCount, taps);
    }
}

}  // namespace
}  // namespace engine
