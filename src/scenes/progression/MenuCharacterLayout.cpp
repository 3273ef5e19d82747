#include "progression/MenuCharacter.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/Footer.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float CAROUSEL_HEIGHT = 132;
constexpr float CAPTION_HEIGHT = 96;
constexpr float BUY_SHARE = 0.64f;

/// Scales the podium and the model on it to the room that the screen's shape leaves them.
class Showcase : public Widget {
public:
    /// The size that the podium and the model are laid out in.
    static constexpr Vec2 SIZE{440, 600};
    static constexpr float FEET_HEIGHT = 82;
    /// Brings the tallest costume, at the scale the screen gives it, within SIZE.
    static constexpr float MODEL_SCALE = 0.635f;

    explicit Showcase(Transform& stand) : m_stand(stand) {}

private:
    void LateUpdate() override {
        const Vec2 room = rectTransform().Size() / SIZE;
        m_stand->SetLocalScale(std::min(room.x, room.y));
    }

    Ref<Transform> m_stand;
};

void AddShowcase(MenuCharacter& menu, Node stage) {
    GameObject& room = Group(stage, "", Fill({.left = 40, .right = 40}));
    GameObject& stand = Group(room, "", Around(CENTRE, {}, Showcase::SIZE));
    Rays(stand, Around(CENTRE, {0, 20}, {700, 700}), WithAlpha(WHITE, 0.45f));
    Picture(stand, "", At(BOTTOM, {}, {400, 130}), Art("costumes/podium"));
    menu.CharacterParent = Group(stand, "CharacterParent", At(BOTTOM, {0, Showcase::FEET_HEIGHT}, {})).transform();
    // Models face away from the screen, as they do on the street.
    menu.CharacterParent->SetLocalRotation(Euler(0, 180, 0));
    menu.CharacterParent->SetLocalScale(Showcase::MODEL_SCALE);
    room.AddComponent<Showcase>(stand.transform());
}

Text& AddCountdown(Node stage, std::string name) {
    GameObject& plate = Hidden(Panel(stage, "", At(TOP_LEFT, {0, -56}, {176, 44}), SHADE, Look::Pill));
    Picture(plate, "", At(MID_LEFT, {6, 0}, {36, 36}), Icon("clock"));
    return Label(plate, std::move(name), Fill({.left = 44, .right = 10}), "", CAPTION.OneLine());
}

void AddStage(MenuCharacter& menu, Node stage) {
    AddShowcase(menu, stage);
    menu.leftArrowButton =
        IconButton(stage, "leftArrowButton", Around(MID_LEFT, {44, -16}, {84, 92}), Icon("arrowLeft"));
    menu.rightArrowButton =
        IconButton(stage, "rightArrowButton", Around(MID_RIGHT, {-44, -16}, {84, 92}), Icon("arrowRight"));
    menu.awardsButton =
        TileButton(stage, "awardsButton", Around(TOP_RIGHT, {-62, -54}, {124, 108}), Icon("awards"), "Awards", TEAL);

    menu.limitedTimeBanner = Hidden(Panel(stage, "limitedTimeBanner", At(TOP_LEFT, {}, {176, 52}), RED));
    Label(menu.limitedTimeBanner, "", Fill({8, 2, 8, 8}), "LIMITED TIME", CAPTION.Sized(21).OneLine());
    menu.dailyEventTimerText = AddCountdown(stage, "dailyEventTimerText");
    menu.monthlyCharacterTimerText = AddCountdown(stage, "monthlyCharacterTimerText");
    menu.rorirBearTimerText = AddCountdown(stage, "rorirBearTimerText");
}

void AddCaption(MenuCharacter& menu, Node parent) {
    Image& plate = Panel(parent, "", AlongBottom(CAROUSEL_HEIGHT + 12, CAPTION_HEIGHT, 4), SHADE, Look::Flat);
    menu.nameText = Label(plate, "nameText", AlongTop(4, 50, 16), "", HEADING.Sized(42).In(GOLD).OneLine());
    menu.descriptionText =
        Label(plate, "descriptionText", AlongBottom(8, 34, 12), "", BODY.Sized(24).In(WHITE).OneLine());
}

/// The carousel places and names the slots.
void AddCarousel(MenuCharacter& menu, Node parent) {
    GameObject& strip = Group(parent, "Carousel", AlongBottom(0, CAROUSEL_HEIGHT));
    Panel(strip, "Spotlight", {{0.375f, 0}, {0.625f, 1}, CENTRE, {}, {4, 10}}, GOLD, Look::Flat);
    for (CostumeCarousel::Slot& slot : menu.carousel.slots) {
        slot.rect = Group(strip, "").rectTransform();
        slot.button = BlankButton(slot.rect, "", Fill({.left = 3, .right = 3}), BLUE);
        slot.picture = Picture(slot.rect, "", Fill({-2, 2, -2, 10}), {});
        slot.tick = Picture(slot.rect, "", At(BOTTOM_RIGHT, {-6, 12}, {36, 36}), Icon("tickGreen")).gameObject();
    }
}

Animator& AddShine(Node face) {
    constexpr float PERIOD = 2.2f;
    constexpr float SWEEP_SHARE = 0.3f;
    GameObject& window = Group(face, "", Fill({.top = 2}));
    window.AddComponent<Mask>();
    Image& streak =
        Panel(window, "buttonShineAnimator", Around(MID_LEFT, {}, {36, 160}), WithAlpha(WHITE, 0.45f), Look::Pill);
    streak.transform().SetLocalRotation(Euler(0, 0, -24));
    const ClipPtr sweep = ScriptedClip(PERIOD, [](GameObject& object, float fraction) {
        const Vec2 anchor{Lerp(-0.25f, 1.25f, fraction / SWEEP_SHARE), 0.5f};
        object.rectTransform().SetAnchors(anchor, anchor);
    });
    return streak.gameObject().AddComponent<Animator>(AnimatorController{{{"ButtonShine", sweep, true}}});
}

void AddBuyButton(MenuCharacter& menu, Node body) {
    constexpr std::array TOKEN_ICONS{"tokenAlien", "tokenJudo", "tokenHotdog", "tokenGokart"};
    constexpr float LOCK_WIDTH = 56;
    const Placement place = footer::Span(0, BUY_SHARE);
    menu.buyButton = BlankButton(body, "buyButton", place);
    menu.offerColor = GREEN;
    menu.noOfferColor = GREY;
    GameObject& face = FaceOf(*menu.buyButton);
    menu.buttonShineAnimator = AddShine(face);
    menu.lockedObj = Picture(face, "lockedObj", At(MID_LEFT, {4, 0}, {48, 48}), Icon("lock")).gameObject();
    menu.fullButtonText = Label(face, "fullButtonText", Fill({.left = LOCK_WIDTH, .right = LOCK_WIDTH / 2}), "",
                                HEADING.Sized(40).OneLine());

    menu.MoneyParent =
        Panel(face, "MoneyParent", Fill({LOCK_WIDTH + 4, 8, 8, 6}), WithAlpha(INK, 0.35f), Look::Pill).gameObject();
    const Placement iconPlace = At(MID_LEFT, {4, 0}, {50, 50});
    menu.coinIconObject = Picture(menu.MoneyParent, "coinIconObject", iconPlace, Icon("coin")).gameObject();
    for (std::size_t i = 0; i < TOKEN_ICONS.size(); ++i) {
        menu.tokenObjects[i] =
            Hidden(Picture(menu.MoneyParent, fmt::format("tokenObjects{}", i), iconPlace, Icon(TOKEN_ICONS[i])));
    }
    menu.priceText = Label(menu.MoneyParent, "priceText", Fill({.left = 58, .right = 20}), "", NUMBER.Sized(40));

    menu.rorirComingSoon = Hidden(Panel(body, "rorirComingSoon", place, GREY));
    Label(menu.rorirComingSoon, "", Fill({16, 4, 16, 12}), "COMING SOON");
}

}  // namespace

void Layout(MenuCharacter& menu) {
    menu.RequiresBanner = true;
    menu.cornerButton = IconType::Achievements;
    const PageFrame page = Page(menu, "COSTUMES", Icon("costumes"), PURPLE);
    menu.backButton = page.backButton;

    GameObject& upper = Group(page.body, "", footer::Above());
    AddStage(menu, Group(upper, "Stage", Fill({.bottom = CAROUSEL_HEIGHT + CAPTION_HEIGHT + 14})));
    AddCaption(menu, upper);
    AddCarousel(menu, upper);
    AddBuyButton(menu, page.body);
    menu.playButton = TextButton(page.body, "playButton", footer::Span(BUY_SHARE, 1), "PLAY", GREEN, Icon("play"));
}

}  // namespace tibba
