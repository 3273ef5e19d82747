/*
 * Provides the frames that menus and popups are built on: overlays, sheets, pages, cards and
 * modals, with their usual buttons. Each screen has an outer panel, which starts hidden, and a
 * Content object inside it that holds the widgets and moves. AddTransitions animates the pair,
 * with a pose function that decides how the content enters. The builders store the panel in the
 * menu or popup and return the frames that the layouts fill.
 */
#include "scenes/kit/Kit.h"

namespace tibba::kit {
namespace {

// Screens play these at double speed.
constexpr float IN_SECONDS = 0.55f;
constexpr float OUT_SECONDS = 0.4f;
constexpr float SLIDE_DISTANCE = 60;

constexpr float POPUP_DIM = 0.72f;
constexpr float HEADING_HEIGHT = 84;
constexpr float RIBBON_HEIGHT = 88;

GameObject& MenuPanel(IMenu& menu) {
    // The panel's name is derived from the menu's, so renaming the menu's object renames the panel
    // as well.
    menu.Panel = Hidden(Group(menu, menu.gameObject().name + "Panel"));
    return *menu.Panel;
}

GameObject& Content(GameObject& panel, Entrance pose) {
    GameObject& content = Group(panel, "Content");
    AddTransitions(panel, content, pose);
    return content;
}

}  // namespace

Animator& AddTransitions(GameObject& panel, GameObject& content, Entrance pose) {
    // Two groups are needed because a screen enters and leaves differently: the content fades in
    // on a panel that is solid at once, but the whole panel fades out together.
    const auto show = [whole = Ref(panel.AddComponent<CanvasGroup>()), inner = Ref(content.AddComponent<CanvasGroup>()),
                       pose](float shown, bool isLeaving) {
        whole->alpha = isLeaving ? shown : 1;
        // Fully visible after a third of the entrance. When leaving it stays at 1, or the two
        // fades would multiply.
        inner->alpha = isLeaving ? 1 : Clamp01(shown * 3);
        // Content on its way out takes no more taps, which keeps a button from being pressed
        // twice. The entrance turns them on again.
        inner->blocksRaycasts = !isLeaving;
        pose(inner->rectTransform(), shown);
    };
    // OUT feeds the same pose with 1 - t, so a screen leaves along the path it came by. IN is
    // listed first, and the two triggers switch between the states.
    return panel.AddComponent<Animator>(AnimatorController{
        .states = {{"IN", ScriptedClip(IN_SECONDS, [show](GameObject&, float t) { show(t, false); })},
                   {"OUT", ScriptedClip(OUT_SECONDS, [show](GameObject&, float t) { show(1 - t, true); })}},
        .transitions = {{.from = "OUT", .to = "IN", .trigger = "TransitionIN"},
                        {.from = "IN", .to = "OUT", .trigger = "TransitionOUT"}}});
}

void RiseIn(RectTransform& content, float shown) {
    // Starts 60 below its place and ends exactly on it.
    content.SetAnchoredPosition({0, (EaseOut(shown) - 1) * SLIDE_DISTANCE});
}

void DropIn(RectTransform& content, float shown) {
    content.SetAnchoredPosition({0, (1 - EaseOut(shown)) * SLIDE_DISTANCE});
}

void PopIn(RectTransform& content, float shown) {
    constexpr float SMALLEST = 0.75f;
    // Grows from three quarters to full size, going slightly beyond it on the way.
    content.SetLocalScale(SMALLEST + (1 - SMALLEST) * EaseOutBack(shown));
}

Image& Backdrop(Node parent, std::string name, Color color) {
    Image& backdrop = Blocker(parent, std::move(name), color);
    backdrop.sprite = Art("kit/backdrop");
    backdrop.fit = Image::Fit::Cover;
    backdrop.isOpaque = true;
    return backdrop;
}

GameObject& Overlay(IMenu& menu, float dim) {
    // Reaches down behind the banner, above which the panel is lifted.
    constexpr float BELOW_PANEL = 200;
    GameObject& panel = MenuPanel(menu);
    // The dim belongs to the panel rather than the content, so it stays still while the content
    // slides. With a dim of 0 there is no blocker at all.
    if (dim > 0) Blocker(panel, "Dim", WithAlpha(INK, dim)).rectTransform().SetOffsetMin({0, -BELOW_PANEL});
    return Content(panel, RiseIn);
}

GameObject& Sheet(IMenu& menu, Color color) {
    GameObject& panel = MenuPanel(menu);
    // Made before the content so that it is drawn behind it, and outside it so that it does not
    // move with it.
    menu.backgroundImageRect = Backdrop(panel, "backgroundImageRect", color).rectTransform();
    return Content(panel, RiseIn);
}

PageFrame Page(IMenu& menu, std::string title, Sprite icon, Color color, std::string backName) {
    constexpr float MARGIN = 14;
    constexpr float BACK_WIDTH = 96;
    menu.RequiresCoinsGemsShown = true;
    GameObject& content = Sheet(menu, color);
    // Starts below the currency bar and the 84 of the heading, with a gap of 8. The heading is
    // placed separately, so both use the same constants.
    GameObject& body =
        Group(content, "Body", Fill({MARGIN, CURRENCY_BAR_HEIGHT + HEADING_HEIGHT + 8, MARGIN, MARGIN / 2}));

    GameObject& heading = Group(content, "Heading", AlongTop(CURRENCY_BAR_HEIGHT, HEADING_HEIGHT, MARGIN));
    Text& label = Amount(heading, "Title", Fill({BACK_WIDTH + 8, 6, BACK_WIDTH / 2, 6}), std::move(icon), TITLE);
    label.SetText(std::move(title));
    Button& back =
        IconButton(heading, std::move(backName), At(MID_LEFT, {}, {BACK_WIDTH, HEADING_HEIGHT}), Icon("back"), ORANGE);
    return {body, back, label};
}

CardFrame Card(Node parent, std::string title, Vec2 size, Color ribbon) {
    constexpr float MARGIN = 26;
    constexpr float RIBBON_SIDES = 64;
    constexpr float RIBBON_RISE = 34;
    // Lowered by as much as the ribbon sticks out, so the ribbon's top lies where the top of a
    // centred card would be.
    GameObject& card = Panel(parent, "Card", Around(CENTRE, {0, -RIBBON_RISE}, size)).gameObject();
    // The ribbon covers the card's first 88 - 34 = 54, and the body starts 10 below that. A card
    // of 570 by 540 leaves a body of 518 by 446.
    GameObject& body = Group(card, "Body", Fill({MARGIN, RIBBON_HEIGHT - RIBBON_RISE + 10, MARGIN, MARGIN + 4}));
    Image& band = Panel(card, "Ribbon", AlongTop(-RIBBON_RISE, RIBBON_HEIGHT, RIBBON_SIDES), ribbon);
    return {body, Label(band, "Title", Fill({20, 6, 20, 14}), std::move(title), HEADING.Sized(42)), card};
}

ModalFrame Modal(Node parent, std::string panelName) {
    // The dim blocker is itself the panel here, so it fades out with the card and catches the taps
    // around it.
    GameObject& panel = Hidden(Blocker(parent, std::move(panelName), WithAlpha(INK, POPUP_DIM)));
    return {panel, Content(panel, PopIn)};
}

GameObject& Popup(IPopup& popup) {
    const ModalFrame frame = Modal(popup, popup.gameObject().name + "Panel");
    // Must be set for the popup to switch itself on, since the panel starts hidden.
    popup.panel = frame.panel;
    return frame.content;
}

CardFrame Popup(IPopup& popup, std::string title, Vec2 size, Color ribbon) {
    return Card(Popup(popup), std::move(title), size, ribbon);
}

Button& CloseButton(const CardFrame& frame, std::string name) {
    // Hangs on the card and not on its body, whose margins would push it in from the corner.
    return IconButton(frame.card, std::move(name), Around(TOP_RIGHT, {-22, -10}, {76, 78}), Icon("close"), RED);
}

GameObject& Footer(const PageFrame& page) {
    return Row(page.body, "Footer", FOOTER);
}

Button& FooterButton(Node footer, std::string name, std::string caption, std::string_view icon, Color color) {
    Button& button =
        TextButton(footer, std::move(name), At(MID_LEFT, {}, {296, 88}), std::move(caption), color, Icon(icon));
    CaptionOf(button).format.wrap = false;
    return button;
}

Button& MainButton(const CardFrame& frame, std::string name, std::string caption, Sprite icon) {
    // Its centre is 50 above the body's bottom and it is 100 high, so it stands exactly on that
    // edge. Two main buttons in one card cover each other.
    return TextButton(frame.body, std::move(name), Around(BOTTOM, {0, 50}, {400, 100}), std::move(caption), GREEN,
                      std::move(icon));
}

}  // namespace tibba::kit
