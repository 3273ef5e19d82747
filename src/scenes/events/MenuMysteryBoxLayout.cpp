/*
 * Builds the screen on which a mystery box is opened: the box's animation, the prize pictures, the
 * texts and buttons, and a flash of light. The pictures for the possible prizes are made in
 * advance and hidden inside the prize node of the opening, so the menu only has to switch on the
 * one at the right index. That node comes from BuildMysteryBoxOpening, which must therefore run
 * before the pictures are added.
 */
#include <span>

#include "core/ui/Fades.h"
#include "events/MenuMysteryBox.h"
#include "scenes/Managers.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"
#include "scenes/events/MysteryBoxOpening.h"
#include "scenes/kit/Showcase.h"

namespace tibba {
namespace {

using namespace kit;

/// By reward type. Token prizes have a picture for each costume.
constexpr std::array<const char*, MenuMysteryBox::REWARD_TYPE_COUNT> REWARD_ICONS{
    "coinPile",   "costumes",          "gems",     "resurrection", "doubleJump", "boost",
    "superBoost", "superResurrection", "coinChest"};

// Picture i gets icon i, so the icons must be in the order by which the menu indexes its pictures,
// and there must be at least as many of them. In the reward list, index 2 makes an object called
// rewardObjects2 with the "gems" icon.
void AddPrizePictures(std::span<Ref<GameObject>> pictures, std::span<const char* const> icons, Node parent,
                      std::string_view name) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Image& picture = Picture(parent, fmt::format("{}{}", name, i), Fill(), Icon(icons[i]));
        Pulse(picture, 0.06f, 1.6f);
        // The pictures fill the same parent and would lie on top of one another, so they start
        // hidden.
        pictures[i] = Hidden(picture);
    }
}

void AddPrizePanel(MenuMysteryBox& menu, Node stage) {
    menu.popupScreen = Column(stage, "popupScreen", Around(CENTRE, {0, -184}, {560, 220}), 14);
    PopWhenShown(menu.popupScreen);
    menu.collectableText = Label(menu.popupScreen, "collectableText", AlongTop(0, 96), "", HEADING);
    menu.doubleUpVideoButton = TextButton(menu.popupScreen, "doubleUpVideoButton", At(TOP, {}, {380, 92}), "DOUBLE IT!",
                                          ORANGE, Icon("video"));

    menu.rewardDoubled = Group(menu.popupScreen, "rewardDoubled", At(TOP, {}, {420, 76}));
    Amount(menu.rewardDoubled, "", Fill(), Icon("tickGreen"), TITLE.In(GREEN)).SetText("DOUBLED!");
    PopWhenShown(menu.rewardDoubled);
}

void AddButtons(MenuMysteryBox& menu, Node stage) {
    // Both buttons get this one place, so the menu should show one at a time. If both are active,
    // closeScreen is in front, as it is made later.
    const Placement place = Around(CENTRE, {0, -372}, {420, 116});
    menu.openButton = TextButton(stage, "openButton", place, "OPEN!");
    Pulse(menu.openButton);
    menu.closeScreen = TextButton(stage, "closeScreen", place, "COLLECT");
}

void AddFlash(MenuMysteryBox& menu) {
    // Hangs on the menu's panel, not on the stage, and is added after everything else so that it
    // shines over the box and the texts. At 1500 across it reaches far beyond the texts, which are
    // 600 wide.
    Image& flash = Picture(menu.Panel, "sparkle", Around(CENTRE, {0, 190}, Vec2(1500)), Art("particles/glow"));
    menu.sparkle = Hidden(flash).AddComponent<FadeAlpha>();
    // The fade works on the image it is given here, and 0.3 is its duration.
    menu.sparkle->myImage = flash;
    menu.sparkle->duration = 0.3f;
}

}  // namespace

void Layout(MenuMysteryBox& menu) {
    menu.mysterySheet = AddManager<MysterySpreadsheet>();
    menu.mysteryAudio = menu.gameObject().AddComponent<AudioSource>();
    menu.mysteryAudio->SetClip(AudioClip::Load("MysterySparkle"));

    GameObject& stage = Sheet(menu, Lerp(NAVY, BLUE, 0.55f));
    const MysteryBoxOpening opening = BuildMysteryBoxOpening(stage, "gatchAnimator");
    menu.gatchAnimator = opening.animator;
    AddPrizePictures(menu.rewardObjects, REWARD_ICONS, opening.prize, "rewardObjects");
    AddPrizePictures(menu.characterTokenObjects, TOKEN_ICONS, opening.prize, "characterTokenObjects");

    Label(stage, "", Around(CENTRE, {0, 412}, {600, 88}), "MYSTERY BOX", TITLE.Sized(68));
    menu.rewardText = Label(stage, "rewardText", Around(CENTRE, {0, -10}, {600, 96}), "", TITLE.Sized(72).In(GOLD));
    PopWhenShown(menu.rewardText);
    AddPrizePanel(menu, stage);
    AddButtons(menu, stage);
    AddFlash(menu);
}

}  // namespace tibba
