/*
 * Builds the pause menu's widgets and stores in MenuPause those it has fields for. Layout centres
 * a stage of SAFE_SIZE on the overlay and hangs everything from it: the title, the daily word card
 * below that, and the buttons along the bottom.
 */
#include "menus/MenuPause.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuLayouts.h"

namespace tibba {
namespace {

using namespace kit;

void AddDailyWord(MenuPause& menu, Node stage) {
    Image& card = Panel(stage, "", AlongTop(104, 128, 18), PURPLE);
    Picture(card, "", At(MID_LEFT, {16, 4}, {92, 92}), Icon("dailyWord"));

    // The word with its rewards and the note about tomorrow take up the same part of the card, so
    // wordHolder and rewardsPanel are alternatives to returnTomorrowObject. The right inset of 170
    // clears the rewards panel, which reaches 14 + 148 = 162 in from the edge.
    menu.wordHolder = Group(card, "wordHolder", Fill({120, 12, 170, 18}));
    Label(menu.wordHolder, "", AlongTop(0, 32), "Daily word", CAPTION.Left());
    const WordLabels word = WordProgress(menu.wordHolder, AlongBottom(0, 62), 52);
    menu.wholeWordText = word.whole;
    menu.collectedLettersText = word.collected;

    menu.rewardsPanel = Panel(card, "rewardsPanel", At(MID_RIGHT, {-14, 5}, {148, 96}), SHADE, Look::Flat).gameObject();
    const TextStyle reward = NUMBER.Sized(28).Left();
    menu.wordCoinRewardText =
        Amount(menu.rewardsPanel, "wordCoinRewardText", AlongTop(8, 38, 10), Icon("coin"), reward);
    menu.wordGemRewardText =
        Amount(menu.rewardsPanel, "wordGemRewardText", AlongBottom(8, 38, 10), Icon("gem"), reward);

    menu.returnTomorrowObject =
        Label(card, "returnTomorrowObject", Fill({120, 12, 20, 20}), "Come back tomorrow for a new word!").gameObject();
}

void AddButtons(MenuPause& menu, Node stage) {
    menu.homeButton = IconButton(stage, "homeButton", At(BOTTOM_LEFT, {18, 14}, {112, 104}), Icon("home"), ORANGE);
    menu.resumeButton =
        TextButton(stage, "resumeButton", Around(BOTTOM, {0, 66}, {340, 108}), "RESUME", GREEN, Icon("play"));
    Pulse(menu.resumeButton, 0.03f);

    const Placement corner = At(BOTTOM_RIGHT, {-18, 14}, {112, 104});
    // Shares the settings button's place and is made before it, so that the rays lie behind the
    // button. Their inset of -24 lets them stick out by 24 on each side.
    menu.gachaShine = Group(stage, "gachaShine", corner);
    Rays(menu.gachaShine, Fill(-24), WithAlpha(WHITE, 0.4f));
    menu.settingsButton = IconButton(stage, "settingsButton", corner, Icon("settings"));
}

}  // namespace

void Layout(MenuPause& menu) {
    menu.RequiresMissionPanel = true;
    GameObject& stage = Group(Overlay(menu, 0.65f), "", Around(CENTRE, {}, SAFE_SIZE));
    Label(stage, "", AlongTop(8, 88), "PAUSED", TITLE.Sized(76).In(GOLD));
    AddDailyWord(menu, stage);
    AddButtons(menu, stage);
}

}  // namespace tibba
