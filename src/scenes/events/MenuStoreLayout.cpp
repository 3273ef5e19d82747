/*
 * Builds the store screen, which sells nothing itself here but lists ways to earn coins and gems.
 * Two tables of ways are made each time the layout runs, and AddSection turns each table into a
 * heading and one row per way. The coin section has to come first and keep its exact height,
 * because the store scrolls to a fixed position for the gems. The widgets made on the way are
 * handed to the menu through its public fields.
 */
#include "events/DailyTaskManager.h"
#include "events/MenuStore.h"
#include "menus/NMenuManager.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float SPACING = 6;
constexpr float HEADING_HEIGHT = 64;
// Both tables must fill this many entries. One left out would be value-initialised, with null
// strings for its name, icon and title.
constexpr int WAYS_PER_CURRENCY = 4;
/// Such that the coins end exactly where the store scrolls to for the gems.
constexpr float ROW_HEIGHT = (MenuStore::GEMS_POSITION - HEADING_HEIGHT - SPACING) / WAYS_PER_CURRENCY - SPACING;

/// A way to earn a currency, and the screen where that happens.
struct Way {
    const char* buttonName;
    const char* icon;
    const char* title;
    std::string detail;
    // The NMenuManager method that opens the screen, or null for a way that has no screen to open
    // from here. Such a row gets no GO button.
    void (NMenuManager::*display)();
};
using Ways = std::array<Way, WAYS_PER_CURRENCY>;

Ways WaysToCoins() {
    return {{
        {"doubleCoinsButton", "doubleCoins", "Double Coins", "A video doubles your pick-ups",
         &NMenuManager::DisplayVideoDoubleCoinsPopup},
        {"wordCoinsButton", "dailyWord", "Daily Word",
         fmt::format("Spell it for up to {} coins", Grouped(DailyTaskManager::coinRewards.back())),
         &NMenuManager::DisplayDailyTaskMenu},
        {"boxCoinsButton", "jackpot", "Jackpot", "Win it in a mystery box", &NMenuManager::DisplayMysteryPrizePopup},
        {"freeCoinsButton", "freeStuff", "Free Stuff", "Coins for a video or a visit",
         &NMenuManager::DisplayFreeStuffMenu},
    }};
}

Ways WaysToGems() {
    return {{
        {"dailyGemButton", "video", "Daily Gem", "Watch the main menu's video", nullptr},
        {"wordGemsButton", "calendar", "Word Streak",
         fmt::format("Earn up to {} gems a day", DailyTaskManager::gemRewards.back()),
         &NMenuManager::DisplayDailyTaskMenu},
        {"boxGemsButton", "mysteryBox", "Mystery Box", "Some rare boxes hold gems",
         &NMenuManager::DisplayMysteryPrizePopup},
        {"freeGemsButton", "gift", "Lucky Video", "It may pay you a gem", &NMenuManager::DisplayFreeStuffMenu},
    }};
}

void AddSection(MenuStore& menu, const ScrollRect& list, std::string title, std::string_view icon, Color color,
                const Ways& ways) {
    // The heading and the gap below it take 64 + 6, and each of the four rows takes ROW_HEIGHT +
    // 6. ROW_HEIGHT is solved from that sum, so another row or a different heading height moves
    // the gems unless the constants follow.
    Image& heading = Panel(list.content, "", AlongTop(0, HEADING_HEIGHT), SHADE, Look::Pill);
    Amount(heading, "", Fill(6), Icon(icon), TITLE.Sized(40).In(color)).SetText(std::move(title));

    for (const Way& way : ways) {
        Image& row = OfferRow(list, "", ROW_HEIGHT, way.icon, way.title, way.detail);
        if (!way.display) continue;
        Button& button = OfferButton(row, way.buttonName, "GO");
        // A tap reaches two listeners: the store's own handler, added first, and the manager's
        // method that displays the way's screen.
        button.onClick.Add(&menu, &MenuStore::FreeCoinsOnClick);
        button.onClick.Add(&NMenuManager::Instance(), way.display);
    }
}

}  // namespace

void Layout(MenuStore& menu) {
    menu.RequiresBanner = true;
    menu.ShowPluses = false;
    const PageFrame page = Page(menu, "STORE", Icon("store"), BLUE, "BackButton");
    menu.BackButton = page.backButton;

    ScrollRect& list = List(page.body, "", AboveFooter(), SPACING);
    menu.contentPanel = list.content;
    AddSection(menu, list, "GET COINS", "coinPile", GOLD, WaysToCoins());
    AddSection(menu, list, "GET GEMS", "gems", PINK, WaysToGems());

    GameObject& footer = Footer(page);
    menu.BoostButton = FooterButton(footer, "BoostButton", "BOOSTS", "shop", ORANGE);
    menu.FreeStuffButton = FooterButton(footer, "FreeStuffButton", "FREE STUFF", "freeStuff", PINK);
}

}  // namespace tibba
