/*
 * Builds the game's own adverts: a banner along the bottom and a full-screen card, both showing
 * tips from one table. Each has its own TipDisplay, which fills in the colour, picture and texts
 * whenever it is enabled, so the layouts create those widgets empty. BuildAdverts hands the
 * finished banner and card to the provider. AdvertHeading, the tag and close button at the top of
 * the card, can also be used by other layouts.
 */
#include "scenes/services/AdvertLayouts.h"

#include "services/EmbeddedAdverts.h"

namespace tibba {

using namespace kit;

namespace {

struct Tip {
    const char* icon;
    Color color;
    const char* headline;
    const char* text;
};

constexpr Tip TIPS[] = {
    {"magnet", PURPLE, "Feel the pull", "Grab a magnet and the coins come flying to you."},
    {"robot", TEAL, "Bust some bots", "Lean into the tin robots to send them flying."},
    {"resurrection", BLUE, "A second chance", "Double-tap on the run to put up a spare shield."},
    {"mysteryBox", PINK, "What's inside?", "Every token opens a box of surprises."},
    {"dinosaur", ORANGE, "Mind your head", "Never jump while running under a dinosaur."},
    {"missions", BLUE, "On a mission", "Each finished set raises your multiplier for good."},
    {"dailyWord", TEAL, "Spell it out", "Find the word five days running for the top prize."},
    {"sprint", PURPLE, "Go the distance", "Upgrades make your power-ups last longer."},
};

/// Moves on to the next tip each time it appears.
class TipDisplay : public Component {
public:
    Ref<Image> background, picture;
    Ref<Text> headline, text;
    // Counts on without being reset; the remainder brings it back into the table. With eight tips,
    // a count of 9 shows the tip at index 1.
    std::size_t next = 0;

private:
    // Uses all four references unchecked, so they must be set before the object is first enabled.
    void OnEnable() override {
        const Tip& tip = TIPS[next++ % std::size(TIPS)];
        background->color = tip.color;
        picture->sprite = Icon(tip.icon);
        headline->SetText(tip.headline);
        text->SetText(tip.text);
    }
};

void AdvertTag(Node parent, const Placement& placement, float textSize) {
    Label(Panel(parent, "", placement, SHADE, Look::Pill), "", Fill(), "Advert",
          BODY.In(WHITE).Sized(textSize).OneLine());
}

GameObject& BuildBanner(GameObject& root) {
    constexpr float TEXT_LEFT = 96;
    constexpr std::size_t FIRST_TIP = 3;  // out of step with the full-screen card
    Image& strip = Blocker(root, "banner");
    strip.rectTransform().SetPlacement(AlongBottom(0, EmbeddedAdverts::BANNER_HEIGHT));
    strip.bottomShade = Rgb(0xA8A8C8);
    Group(strip, "", AlongTop(0, 4)).AddComponent<Image>().color = INK;

    // Sits on the strip itself, so each time the banner is shown again it moves on to another tip.
    TipDisplay& tips = Hidden(strip).AddComponent<TipDisplay>();
    // The banner therefore opens with the mystery box at index 3 while the card opens with the
    // magnet at index 0. If both appear equally often, they stay three tips apart.
    tips.next = FIRST_TIP;
    // The strip is its own background, so the whole banner takes on the tip's colour.
    tips.background = strip;
    tips.picture = Picture(strip, "", At(MID_LEFT, {14, -2}, {70, 70}), {});
    tips.headline = Label(strip, "", AlongTop(10, 36, TEXT_LEFT, 110), "", HEADING.Sized(28).Left().In(GOLD));
    tips.text = Label(strip, "", AlongBottom(8, 30, TEXT_LEFT, 6), "", CAPTION.Sized(23).Left().OneLine());
    AdvertTag(strip, At(TOP_RIGHT, {-8, -11}, {96, 30}), Text::MIN_SIZE);
    return strip.gameObject();
}

void BuildTipPoster(Image& backdrop) {
    TipDisplay& tips = backdrop.gameObject().AddComponent<TipDisplay>();
    tips.background = backdrop;
    // The rays share their centre with the picture below, so the two have to be moved together.
    Rays(backdrop, Around(CENTRE, {0, 158}, {720, 720}), WithAlpha(WHITE, 0.55f));
    tips.picture = Picture(backdrop, "", Around(CENTRE, {0, 158}, {296, 296}), {});
    Pulse(tips.picture, 0.07f, 1.6f);

    const CardFrame note = Card(Group(backdrop, "", Around(CENTRE, {0, -130}, {})), "", {580, 200}, ORANGE);
    // The card's title serves as the headline, so the orange of its frame stays while the backdrop
    // changes colour with the tip.
    tips.headline = note.title;
    tips.text = Label(note.body, "", Fill(), "", BODY.Sized(34));
}

// Needs card.panel to be set already, as the strip hangs below it. The bar and the status text
// both fill the strip, so the text lies across the bar.
void BuildVideoStrip(AdvertCard& card) {
    card.videoStrip = Group(card.panel, "videoStrip", Around(CENTRE, {0, -302}, {520, 52}));
    card.progressBar = Bar(card.videoStrip, "progressBar", Fill(), GOLD);
    card.statusText = Label(card.videoStrip, "statusText", Fill(), "", HEADING.Sized(30).OneLine());
}

AdvertCard& BuildCard(GameObject& root) {
    AdvertCard& card = root.AddComponent<AdvertCard>();
    Image& backdrop = Backdrop(root, "panel");
    // The panel has to be stored before BuildVideoStrip, which uses it as the parent.
    card.panel = Hidden(backdrop);
    BuildTipPoster(backdrop);
    Picture(backdrop, "", At(TOP, {0, -10}, {250, 150}), Art("logo"));
    BuildVideoStrip(card);
    card.continueButton = TextButton(backdrop, "continueButton", Around(CENTRE, {0, -400}, {380, 104}), "CONTINUE");
    card.closeButton = AdvertHeading(backdrop);
    return card;
}

}  // namespace

// Returns the close button without any action attached, so the caller has to keep it and give it
// one.
Button& AdvertHeading(Node parent) {
    AdvertTag(parent, At(TOP_LEFT, {18, -32}, {140, 48}), 28);
    return IconButton(parent, "closeButton", At(TOP_RIGHT, {-16, -16}, {84, 86}), Icon("close"), RED);
}

void BuildAdverts(GameObject& root, EmbeddedAdverts& provider) {
    provider.bannerPanel = BuildBanner(root);
    provider.card = BuildCard(root);
}

}  // namespace tibba
