/*
 * Builds the popup where the player buys a token for coins and spends tokens on mystery boxes. A
 * card holds the sample prizes and the purchase, and a row of two buttons under it opens one box
 * or a whole series. Both hang inside mainPanel, so they move together.
 */
#include "core/PlayerData.h"
#include "events/MenuMysteryPrize.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

void AddPrizes(Node body) {
    Rays(body, Around(TOP, {0, -96}, Vec2(280)));
    Pulse(Picture(body, "", Around(TOP, {0, -96}, Vec2(180)), Icon("mysteryBox")), 0.06f, 1.6f);
    Label(body, "", AlongTop(192, 36), "Win coins, gems, boosts and costumes!", BODY.OneLine());

    GameObject& prizes = Row(Well(body, "", AlongTop(232, 74)), "", Fill(), 6);
    // Eight pictures of 56 with gaps of 6 take 490 of the card's width of 570; another one would
    // need 552.
    for (const char* icon :
         {"coinChest", "gems", "superBoost", "resurrection", "tokenAlien", "tokenJudo", "tokenHotdog", "tokenGokart"}) {
        Picture(prizes, "", At(MID_LEFT, {}, Vec2(56)), Icon(icon));
    }
}

void AddPurchase(MenuMysteryPrize& popup, Node body) {
    Amount(body, "", Around(BOTTOM, {-140, 48}, {240, 60}), Icon("token"), BODY.Sized(32).OneLine())
        .SetText("Buy a token");
    // The price is written when the popup is laid out, so this caption does not follow a later
    // change of it.
    popup.buyButton = TextButton(body, "buyButton", Around(BOTTOM, {132, 44}, {240, 88}),
                                 Grouped(PlayerData::MysteryBoxPrice), GOLD, Icon("coin"));
}

// Builds the large button that spends tokens, with its cost on the face as "x1" for a single one.
// Two of them with the row's gap of 14 are 570 wide, the same as the card.
Button& RedeemButton(Node row, std::string name, std::string_view icon, int tokens) {
    Button& button = BlankButton(row, std::move(name), At(MID_LEFT, {}, {278, 150}));
    Picture(FaceOf(button), "", At(MID_LEFT, {4, 0}, Vec2(108)), Icon(icon));
    Label(FaceOf(button), "", At(TOP_RIGHT, {-4, -16}, {146, 52}), "OPEN", TITLE.Sized(44));
    Amount(FaceOf(button), "", At(BOTTOM_RIGHT, {-4, 14}, {146, 50}), Icon("token"))
        .SetText(fmt::format("x{}", tokens));
    return button;
}

}  // namespace

void Layout(MenuMysteryPrize& popup) {
    popup.showCurrencyBar = true;
    popup.mainPanel = Group(Popup(popup), "mainPanel").rectTransform();
    // Raised by 76 to leave room for the buttons below.
    const CardFrame frame =
        Card(Group(popup.mainPanel, "", Around(CENTRE, {0, 76}, {})), "MYSTERY BOX", {570, 504}, PURPLE);
    popup.closeScreen = CloseButton(frame, "closeScreen");
    AddPrizes(frame.body);
    AddPurchase(popup, frame.body);

    // A child of the card that hangs beneath it: its lower edge is 170 below the card's and it is
    // 150 high, which leaves a gap of 20.
    popup.unlockButtonsHolder = Row(frame.card, "unlockButtonsHolder", AlongBottom(-170, 150), 14);
    popup.useOneGacha = RedeemButton(popup.unlockButtonsHolder, "useOneGacha", "mysteryBox", 1);
    // Takes the number from the menu's own constant, so the cost on the button keeps up with the
    // length of a series.
    popup.useTenGacha =
        RedeemButton(popup.unlockButtonsHolder, "useTenGacha", "mysteryBoxes", MenuMysteryPrize::SERIES_LENGTH);
    popup.gachaAlertOne = Badge(popup.useOneGacha, "gachaAlertOne");
    popup.gachaAlertTen = Badge(popup.useTenGacha, "gachaAlertTen");
}

}  // namespace tibba
