/*
 * Lays out the shop page for boosts from two tables: SHELVES gives the sections and their colours,
 * ROWS the products on them. Layout walks the shelves in order, writes a heading for each and
 * calls AddRow for the rows that belong to it. AddRow builds the visible head, the buy button and
 * a drawer with the description, and stores the parts in the product's own StoreProduct within
 * MenuBoosts. PanelExpand on each row and one ExpandDropManager on the list deal with opening the
 * rows.
 */
#include "core/GameConstants.h"
#include "core/ui/ExpandDropManager.h"
#include "progression/MenuBoosts.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/ProgressionLayouts.h"

namespace tibba {
namespace {

using namespace kit;
using Product = MenuBoosts::StoreProduct;

enum class Shelf { Upgrades, SingleUse, Permanent, Tokens };

struct ShelfLook {
    Shelf shelf;
    const char* title;
    Color color;
};

// Sections appear in this order. A shelf left out of this table would drop its rows without any
// error, since rows are only added while their shelf is being visited.
constexpr ShelfLook SHELVES[] = {
    {Shelf::Upgrades, "POWERUP UPGRADES", TEAL},
    {Shelf::SingleUse, "SINGLE USE", ORANGE},
    {Shelf::Permanent, "YOURS FOREVER", PINK},
    {Shelf::Tokens, "MYSTERY BOX TOKENS", PURPLE},
};

// The member pointer selects the product to fill, and the field string names its row in the list.
struct RowLook {
    Product MenuBoosts::*product;
    const char* field;
    Shelf shelf;
    const char* icon;
    const char* title;
    /// The screen writes an upgrade's own.
    const char* description = "";
};

#define FIELD(name) &MenuBoosts::name, #name
// Within a shelf, rows appear in the order given here. Rows of different shelves may be mixed
// without changing the page.
constexpr RowLook ROWS[] = {
    {FIELD(SlowTimeUpgrade), Shelf::Upgrades, "slowTime", "Slow Time"},
    {FIELD(SprintUpgrade), Shelf::Upgrades, "sprint", "Sprint"},
    {FIELD(InvincibilityUpgrade), Shelf::Upgrades, "invincibility", "Invincibility"},
    {FIELD(CoinMultiplierUpgrade), Shelf::Upgrades, "coinMultiplier", "Coin Multiplier"},
    {FIELD(MagnetUpgrade), Shelf::Upgrades, "magnet", "Magnet"},
    {FIELD(MultiCoinUpgrade), Shelf::Upgrades, "tripleValue", "Multi Coins"},
    {FIELD(DoubleJumpConsumable), Shelf::SingleUse, "doubleJump", "Double Jump",
     "Swipe up again in mid-air\nto jump a second time."},
    {FIELD(ResurrectionConsumable), Shelf::SingleUse, "resurrection", "Resurrection",
     "Double tap during a run for wings\nthat save you from one crash."},
    {FIELD(SuperResurrectionConsumable), Shelf::SingleUse, "superResurrection", "Super Resurrection",
     "Use it as a run starts: its wings\nstay on until they have saved you."},
    {FIELD(BoostConsumable), Shelf::SingleUse, "boost", "Boost", "Rocket through the first\n1,000 meters of a run."},
    {FIELD(SuperBoostConsumable), Shelf::SingleUse, "superBoost", "Super Boost",
     "Rocket through the first\n2,500 meters of a run."},
    {FIELD(PermaDoubleJumpConsumable), Shelf::Permanent, "permaDoubleJump", "Double Jump",
     "Double jump as often as you like,\nin every run."},
    {FIELD(PermaBoostConsumable), Shelf::Permanent, "permaBoost", "Boost",
     "A free Boost is waiting\nat the start of every run."},
    {FIELD(PermaSuperBoostConsumable), Shelf::Permanent, "permaSuperBoost", "Super Boost",
     "A free Super Boost is waiting\nat the start of every run."},
    {FIELD(MysteryBoxConsumable), Shelf::Tokens, "mysteryBox", "1 Token",
     "Opens a mystery box of coins, gems,\nboosts or costume pieces."},
    {FIELD(MysteryBoxMoreConsumable), Shelf::Tokens, "mysteryBoxes", "10 Tokens",
     "Opens ten mystery boxes,\nat a better price for each."},
};
#undef FIELD

// Tied to the height of a closed PanelExpand, so that a closed row shows its head and nothing
// more.
constexpr float HEAD_HEIGHT = PanelExpand::COLLAPSED_HEIGHT;
constexpr float TEXT_LEFT = 98;
// Leaves room for the controls on the right: the buy button takes 12 to 184 in from the edge and
// the chevron 190 to 218, so text stops at 222.
constexpr float TEXT_RIGHT = 222;
const Placement BUY_PLACE = Around(MID_RIGHT, {-98, 1}, {172, 72});
const Placement SUBTITLE_PLACE = AlongTop(46, 28, TEXT_LEFT, TEXT_RIGHT);

void AddLevelBar(Product& product, Node head) {
    constexpr int LEVELS = GameConstants::UpgradeMaxLevel;
    product.upgradeBarParent = Group(head, "upgradeBarParent", AlongTop(48, 24, TEXT_LEFT - 2, TEXT_RIGHT));
    for (int level = 0; level < LEVELS; ++level) {
        // Each socket takes an equal share of the bar. If there were 5 levels, level 2 would span
        // 0.4 to 0.6. The cast comes before the division, as whole numbers would give 0 for each
        // left edge.
        const float left = static_cast<float>(level) / LEVELS;
        const float right = static_cast<float>(level + 1) / LEVELS;
        GameObject& socket = Group(product.upgradeBarParent, "", {{left, 0}, {right, 1}, CENTRE, {}, {-4, 0}});
        Panel(socket, "", Fill(), NAVY, Look::Pill);
        // Gold lies over navy in each socket, so the bar is built full, and nothing here sets the
        // level reached.
        Panel(socket, "", Fill(3), GOLD, Look::Pill).bottomShade = ORANGE;
    }
}

void AddBuyButton(Product& product, Node head, std::string soldOutText) {
    product.buyButton = BlankButton(head, "buyButton", BUY_PLACE);
    // The list gets exactly one entry, replacing whatever it held.
    product.priceTexts = {
        Amount(FaceOf(*product.buyButton), "priceTexts0", Fill({0, 9, 0, 9}), Icon("coin"), NUMBER.Sized(28))};
    // A child of the button, so it disappears together with it.
    product.canAffordAlert =
        Picture(product.buyButton, "canAffordAlert", Around(TOP_LEFT, {4, -8}, {28, 28}), Icon("alert")).gameObject();

    // Centred over the buy button but smaller, at 164 by 54 against 172 by 72, so the button has
    // to be hidden when this is shown or its rim would stick out.
    product.fullyUpgraded =
        Hidden(Panel(head, "fullyUpgraded", Around(MID_RIGHT, {-98, 3}, {164, 54}), GOLD, Look::Pill));
    Amount(product.fullyUpgraded, "", Fill(8), Icon("tickGreen"), BODY.Sized(26).OneLine())
        .SetText(std::move(soldOutText));
}

/// What an open row shows. The mask uncovers it as the row grows.
void AddDetails(Product& product, Node row, const char* description) {
    // The insets add up to HEAD_HEIGHT, so the drawer has no height while the row is closed. Each
    // unit the row grows goes to the drawer, and the well inside needs 2 + 74 = 76 to be seen
    // whole.
    GameObject& drawer = Group(row, "", Fill({.top = HEAD_HEIGHT - 6, .bottom = 6}));
    drawer.AddComponent<Mask>();
    Image& well = Well(drawer, "", AlongTop(2, 74, 16));
    product.descriptionText = Label(well, "descriptionText", Fill({12, 6, 12, 4}), description, BODY.Sized(25));
}

void MakeExpandable(Product& product, Node row, Node head) {
    Image& hint = Picture(head, "notFullyUpgraded", Around(MID_RIGHT, {-204, 2}, {28, 28}), Icon("chevronGrey"));
    hint.transform().SetLocalRotation(Euler(0, 0, -90));
    product.notFullyUpgraded = hint.gameObject();
    product.panelExpand = row->AddComponent<PanelExpand>();
    // Gives the chevron to PanelExpand as the object to disable when the row opens.
    product.panelExpand->disableOnExpandObject = product.notFullyUpgraded;
    product.panelExpand->expandButton = AreaButton(row, "expandButton");
    // The button covers the whole row and is made last. Moved to the front of the child list it
    // lies behind the others, so the buy and info buttons still get their own taps.
    product.panelExpand->expandButton->transform().SetSiblingIndex(0);
}

void AddRow(MenuBoosts& menu, const ScrollRect& list, const RowLook& look, Color color) {
    // A reference into the menu, so the helpers below fill the menu's product and not a copy.
    Product& product = menu.*look.product;
    Image& row = ListRow(list, look.field, HEAD_HEIGHT);
    GameObject& head = Group(row, "", AlongTop(0, HEAD_HEIGHT));
    Image& tile = Panel(head, "", At(MID_LEFT, {14, 3}, {72, 64}), color, Look::Flat);
    Picture(tile, "", Fill(-2), Icon(look.icon));
    Label(head, "", AlongTop(11, 36, TEXT_LEFT, TEXT_RIGHT), look.title, BODY.Sized(30).Left().OneLine());

    const TextStyle subtitle = BODY.Sized(22).In(BROWN).Left().OneLine();
    // Only the line under the title depends on the shelf. The level bar and the quantity are
    // stored for later updates, while the other two shelves have fixed words.
    switch (look.shelf) {
        case Shelf::Upgrades:
            AddLevelBar(product, head);
            break;
        case Shelf::SingleUse:
            product.quantityText = Label(head, "quantityText", SUBTITLE_PLACE, "", subtitle);
            break;
        case Shelf::Permanent:
            Label(head, "", SUBTITLE_PLACE, "NEVER RUNS OUT", subtitle);
            break;
        case Shelf::Tokens:
            // Stops 80 earlier than other subtitles, at 302 in from the right, because the info
            // button reaches 262 + 36 = 298.
            Label(head, "", AlongTop(46, 28, TEXT_LEFT, TEXT_RIGHT + 80), "WIN PRIZES", subtitle);
            // The size is read before the new entry is added, so the names count up from 0.
            menu.mysteryBoxViewMoreButtons.emplace_back(
                IconButton(head, fmt::format("mysteryBoxViewMoreButtons{}", menu.mysteryBoxViewMoreButtons.size()),
                           Around(MID_RIGHT, {-262, 2}, {72, 72}), Icon("info")));
            break;
    }
    // Upgrades end at a highest level, so their plate says MAX. The other shelves get OWNED.
    AddBuyButton(product, head, look.shelf == Shelf::Upgrades ? "MAX" : "OWNED");
    AddDetails(product, row, look.description);
    MakeExpandable(product, row, head);
}

}  // namespace

void Layout(MenuBoosts& menu) {
    menu.RequiresBanner = true;
    menu.cornerButton = IconType::Prizes;
    const PageFrame page = Page(menu, "BOOSTS", Icon("boost"));
    menu.backButton = page.backButton;

    const ScrollRect& list = List(page.body, "Shelves", AboveFooter(), 6);
    GameObject& content = list.content->gameObject();
    // Needs the VerticalLayoutGroup already present on the list's content, so the list must be
    // built first.
    content.AddComponent<ExpandDropManager>().layoutGroup = content.GetComponent<VerticalLayoutGroup>();
    for (const ShelfLook& shelf : SHELVES) {
        Label(content, "", AlongTop(0, 48, 8), shelf.title, HEADING.Sized(30).Left());
        for (const RowLook& row : ROWS) {
            if (row.shelf == shelf.shelf) AddRow(menu, list, row, shelf.color);
        }
    }

    GameObject& footer = Footer(page);
    menu.freeStuffButton = FooterButton(footer, "freeStuffButton", "FREE COINS", "freeStuff", PURPLE);
    menu.storeButton = FooterButton(footer, "storeButton", "STORE", "store", ORANGE);
    menu.storeAlert = Badge(menu.storeButton, "storeAlert", Icon("sale"));
}

}  // namespace tibba
