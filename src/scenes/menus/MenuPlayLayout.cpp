/*
 * Builds the display shown during a run and stores its widgets in MenuPlay's fields. The score,
 * the counters and the multiplier bar run down the left side, pause and missions sit in the top
 * right corner, the boosts stack up from the bottom right, and the resurrection tab clings to the
 * right edge. Announcements are sliding panels that start put away. The tutorial and then the
 * countdown are built last, so that the countdown lies over the rest.
 */
#include "core/ui/PanelSlider.h"
#include "menus/MenuPlay.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuLayouts.h"
#include "scenes/menus/TutorialLayout.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float MARGIN = 12;
constexpr float COUNTER_HEIGHT = 52;
constexpr float SCORE_HEIGHT = 72;
constexpr Vec2 CORNER_BUTTON{76, 78};

/// The counters hang below the score, at the left.
Placement CounterPlace(int row, float width) {
    constexpr float GAP = 6;
    // Positions grow upwards, so the distance from the top is negated on return. Row 0 starts at
    // 12 + 72 + 6 = 90, row 1 at 148 and row 2 at 206.
    const float top = MARGIN + SCORE_HEIGHT + GAP + static_cast<float>(row) * (COUNTER_HEIGHT + GAP);
    return At(TOP_LEFT, {MARGIN, -top}, {width, COUNTER_HEIGHT});
}

Text& Counter(Node pill, std::string name, Sprite icon, TextStyle style) {
    return Amount(pill, std::move(name), Fill({4, 2, 14, 2}), std::move(icon), style.Left());
}

/// The panel stands at its on-screen place, and leaves by `away`.
PanelSlider& Sliding(Node panel, Vec2 away) {
    PanelSlider& slider = panel->AddComponent<PanelSlider>();
    // Read while the panel still stands where it was placed; both positions must be set before
    // SetPanel(false) puts it away. The double-coins counter goes from {12, -206} to {-188, -206}:
    // at 150 wide, its right edge is then 38 beyond the screen's left side. A wider panel needs a
    // longer `away`.
    slider.onScreenPosition = panel->rectTransform().AnchoredPosition();
    slider.offScreenPosition = slider.onScreenPosition + away;
    slider.SetPanel(false);
    return slider;
}

// The POP trigger starts Pop, whose `next` leads back to Rest. Rest holds the scale at 1, so a
// finished pop leaves nothing behind.
Animator& PopAnimator(Node node) {
    const ClipPtr pop = ScriptedClip(0.6f, [](GameObject& object, float fraction) {
        // PingPong turns the fraction into a way up and back: at 0 it gives 0 and a scale of 1, at
        // 0.5 it gives 1 and the peak of 1.7, and at 1 it is back at 0 and a scale of 1.
        object.transform().SetLocalScale(1 + 0.7f * EaseOut(PingPong(fraction * 2, 1)));
    });
    const ClipPtr rest = ScriptedClip(1, [](GameObject& object, float) { object.transform().SetLocalScale(1); });
    return node->AddComponent<Animator>(
        AnimatorController{.states = {{"Rest", rest}, {.name = "Pop", .clip = pop, .next = "Rest"}},
                           .transitions = {{.to = "Pop", .trigger = "POP"}}});
}

void AddScoreAndCoins(MenuPlay& menu, GameObject& content) {
    Image& score = Panel(content, "Score", At(TOP_LEFT, {MARGIN, -MARGIN}, {320, SCORE_HEIGHT}), SHADE, Look::Pill);
    menu.scoreText = Label(score, "scoreText", Fill({24, 4, 100, 4}), "0", NUMBER.Sized(48).Left());
    menu.scoreMultiplierText = MultiplierLabel(score, "scoreMultiplierText", At(MID_RIGHT, {-14, 0}, {84, 48}), 36);

    Image& coins = Panel(content, "Coins", CounterPlace(0, 190), SHADE, Look::Pill);
    menu.coinText = Counter(coins, "coinText", Icon("coin"), NUMBER.In(GOLD));
}

void AddEventCounters(MenuPlay& menu, GameObject& content) {
    menu.collectableHolder = Panel(content, "collectableHolder", CounterPlace(1, 190), SHADE, Look::Pill).gameObject();
    menu.collectableTokenImage = Picture(menu.collectableHolder, "collectableTokenImage",
                                         Around(MID_LEFT, {COUNTER_HEIGHT / 2 + 2, 0}, Vec2(COUNTER_HEIGHT)), {});
    menu.collectableTokenAnimator = PopAnimator(menu.collectableTokenImage);
    menu.collectableText = Label(menu.collectableHolder, "collectableText",
                                 Fill({.left = COUNTER_HEIGHT + 6, .right = 12}), "", NUMBER.Sized(26).Left());

    Image& doubleCoins = Panel(content, "tempDoubleCoinsPanelSlider", CounterPlace(2, 150), SHADE, Look::Pill);
    menu.tempDoubleCoinsTimeText =
        Counter(doubleCoins, "tempDoubleCoinsTimeText", Icon("doubleCoins"), NUMBER.Sized(28));
    menu.tempDoubleCoinsPanelSlider = Sliding(doubleCoins, {-200, 0});
}

void AddMultiplierBar(MenuPlay& menu, GameObject& content) {
    // Starts 8 below the last counter row, which ends at 206 + 52 = 258. The coin and the cap are
    // made after the bar, so that they cover its two ends.
    GameObject& gauge = Group(content, "Multiplier", At(TOP_LEFT, {MARGIN / 2, -266}, {72, 230}));
    menu.multiplierBarSlider = Bar(gauge, "multiplierBarSlider", Fill({22, 40, 22, 24}), GOLD);
    menu.multiplierBarSlider->vertical = true;
    Picture(gauge, "", At(BOTTOM, {}, {48, 48}), Icon("coin"));
    Image& cap = Panel(gauge, "", AlongTop(6, 42, 4), INK, Look::Pill);
    menu.multiplierBarText = MultiplierLabel(cap, "multiplierBarText", Fill(4), 28);
}

/// Shrinks its object on a dense screen, so that it is never wider than so many pixels.
class PixelWidthLimit : public Widget {
public:
    explicit PixelWidthLimit(float pixels) : m_pixels(pixels) {}

private:
    void LateUpdate() override {
        // Converts the object's width from canvas units to pixels, which holds only while the
        // parent spans the full screen width. With a limit of 80, 68 units on a 640-unit parent
        // and a 1280-pixel screen make 136 pixels and a scale of about 0.59; on a 640-pixel screen
        // they make 68, and the scale stays 1. Running every frame, it follows a change of screen
        // size and overwrites any other scale set on this object.
        const float canvasWidth = transform().Parent()->gameObject().rectTransform().Size().x;
        const float width = rectTransform().Size().x * Screen::Size().x / canvasWidth;
        transform().SetLocalScale(std::min(m_pixels / width, 1.0f));
    }

    float m_pixels;
};

/// The hero herself watches for touches on the screen's last 80 pixels, between 100 and 250 of 960 from its top. The
/// tab sticks in from that edge, lies wholly within them, and needs no handler.
void AddResurrectionTab(MenuPlay& menu, GameObject& content) {
    // 175 is the middle of the watched band from 100 to 250. At 116 high the tab spans 117 to 233
    // of 960, inside that band.
    constexpr Vec2 BAND_MIDDLE{1, 1 - 175.0f / 960};
    constexpr Vec2 VISIBLE{68, 116};
    constexpr float BEYOND_EDGE = 30;
    constexpr float WATCHED_PIXELS = 80;
    // The pivot on the right edge keeps the tab against the screen's side when the limit shrinks
    // it. The limit sits on this slot and not on the button, whose own scale it therefore leaves
    // alone.
    GameObject& slot = Group(content, "", {BAND_MIDDLE, BAND_MIDDLE, MID_RIGHT, {}, VISIBLE});
    slot.AddComponent<PixelWidthLimit>(WATCHED_PIXELS);
    Button& tab = AreaButton(slot, "resurrectionPanel");
    tab.bounces = true;
    Panel(tab, "", Fill({.right = -BEYOND_EDGE}), PINK);
    Picture(tab, "", AlongTop(8, 60, 6, 0), Icon("resurrection"));
    menu.resurrectionText = Label(tab, "resurrectionText", AlongBottom(14, 36, 6, 2), "", NUMBER.Sized(30));
    menu.resurrectionPanel = tab.gameObject();
}

void AddAnnouncements(MenuPlay& menu, GameObject& content) {
    Image& distance = Panel(content, "distancePanelSlider", At(TOP, {30, -170}, {280, 88}), BLUE);
    menu.distanceText = Amount(distance, "distanceText", Fill({14, 8, 18, 18}), Icon("distance"), NUMBER.Sized(48));
    menu.distancePanelSlider = Sliding(distance, {0, 280});

    Image& robots = Panel(content, "robotPanelSlider", At(MID_RIGHT, {-MARGIN, 40}, {170, 92}), RED);
    menu.robotsBashedText = Amount(robots, "robotsBashedText", Fill({12, 8, 12, 18}), Icon("robot"), NUMBER.Sized(50));
    menu.robotPanelSlider = Sliding(robots, {200, 0});

    Image& prize = Panel(content, "collectablePanelSlider", At(BOTTOM, {0, 40}, {520, 110}), PURPLE);
    Amount(prize, "wonTierText", Fill({18, 12, 18, 22}), Icon("gift"), HEADING.Sized(32));
    menu.collectablePanelSlider = Sliding(prize, {0, -240});
}

/// Slots count up from the bottom right corner, clear of the hero.
MenuPlay::BoostButton Consumable(GameObject& content, std::string name, int slot, std::string_view icon, Color color) {
    constexpr Vec2 SIZE{152, 136};
    // Slots are 136 + 8 = 144 apart, so slots 0, 1 and 2 start 12, 156 and 300 above the bottom
    // edge.
    const Vec2 offset{-MARGIN, MARGIN + static_cast<float>(slot) * (SIZE.y + 8)};
    MenuPlay::BoostButton record;
    record.mainPanel = Hidden(Group(Group(content, std::move(name), At(BOTTOM_RIGHT, offset, SIZE)), "mainPanel"));
    record.button = BlankButton(record.mainPanel, "button", Fill(), color);

    GameObject& face = FaceOf(*record.button);
    Pulse(Picture(face, "Icon", Fill({.top = 4, .bottom = 36}), Icon(icon)), 0.1f, 0.8f);
    const Placement strip = AlongBottom(2, 34, 2);
    const TextStyle style = NUMBER.Sized(26);
    // permaPanel, buyPanel and usePanel share one strip, so they are alternatives, to be shown one
    // at a time. The owned count is a child of usePanel and so appears and vanishes with it.
    record.permaPanel = Label(face, "permaPanel", strip, "FREE", style).gameObject();
    record.buyPanel = Group(face, "buyPanel", strip);
    record.coinCostText = Amount(record.buyPanel, "coinCostText", Fill(), Icon("coin"), style.In(GOLD));
    record.usePanel = Group(face, "usePanel", strip);
    Label(record.usePanel, "", Fill(), "USE", style);
    Image& count = Panel(record.usePanel, "", Around(TOP_LEFT, {10, 74}, {56, 40}), INK, Look::Pill);
    record.ownedAmountText = Label(count, "ownedAmountText", Fill(4), "", style);
    return record;
}

void AddCountdown(MenuPlay& menu, GameObject& content) {
    menu.resumePanel = Hidden(Group(content, "resumePanel", Around(CENTRE, {0, 30}, {260, 260})));
    Label(menu.resumePanel, "", At(TOP, {0, 40}, {400, 70}), "Get ready!", TITLE);
    menu.resumeCountdownText = Label(menu.resumePanel, "resumeCountdownText", Fill(), "", NUMBER.Sized(190).In(GOLD));
    // Taken from the label made just above, so it must follow that assignment.
    menu.resumeCountdownTextRect = menu.resumeCountdownText->rectTransform();
}

}  // namespace

void Layout(MenuPlay& menu) {
    GameObject& content = Overlay(menu);
    AddScoreAndCoins(menu, content);
    AddEventCounters(menu, content);
    AddMultiplierBar(menu, content);
    AddResurrectionTab(menu, content);
    menu.pauseButton = IconButton(content, "pauseButton", At(TOP_RIGHT, Vec2(-MARGIN), CORNER_BUTTON), Icon("pause"));
    menu.missionsButton =
        IconButton(content, "missionsButton", At(TOP_RIGHT, {-MARGIN - CORNER_BUTTON.x - 8, -MARGIN}, CORNER_BUTTON),
                   Icon("missions"));
    AddAnnouncements(menu, content);
    menu.boostButton = Consumable(content, "boostButton", 0, "boost", ORANGE);
    menu.superBoostButton = Consumable(content, "superBoostButton", 1, "superBoost", PURPLE);
    menu.superResurrectionButton = Consumable(content, "superResurrectionButton", 2, "superResurrection", TEAL);
    AddTutorial(menu, content);
    AddCountdown(menu, content);
}

}  // namespace tibba
