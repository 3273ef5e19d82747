/*
 * Builds the bar of balances and shortcut buttons at the top of the screen and hands its parts to
 * the menu manager's fields. The bar starts switched off and carries the animator, while
 * everything that is seen lies in a row inside its content, so that it moves as one. The row stops
 * taking touches as long as a popup is queued.
 */
#include "menus/Chrome.h"
#include "menus/NMenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/ChromeLayout.h"

namespace tibba {
namespace {

using namespace kit;

// Three counters and one corner button take 3 x 178 + 72 + 3 x 6 = 624, which is just what the row
// has on a canvas 640 wide after its margins of 8. Widening any of them breaks that fit.
constexpr Vec2 COUNTER_SIZE{178, 72};
constexpr float ICON_SIDE = 50;
constexpr float PLUS_SIDE = 28;

/// The bar is drawn over the popups that ask for it, but only shows balances then.
class InertUnderPopups : public CanvasGroup {
    void Update() override { blocksRaycasts = NMenuManager::Instance().PopupQueue.empty(); }
};

struct Counter {
    Button& button;
    Text& label;
};

Counter AddCounter(Node row, std::string buttonName, std::string labelName, const char* icon) {
    Button& button = AreaButton(row, std::move(buttonName), At(MID_LEFT, {}, COUNTER_SIZE));
    // The pill is only 72 - 24 = 48 high, but the button around it keeps the full 72 to press.
    Panel(button, "", Fill({12, 12, 0, 12}), WithAlpha(INK, 0.8f), Look::Pill);
    Picture(button, "", At(MID_LEFT, {-3, 0}, Vec2(ICON_SIDE)), Icon(icon));
    return {button, Label(button, std::move(labelName), Fill({ICON_SIDE - 6, 16, 5, 16}), "", NUMBER.Sized(28))};
}

/// It sits on the counter's icon, and the whole counter is the button.
GameObject& AddPlus(Button& counter, std::string name) {
    // AreaButton turns bouncing off. The tokens get no plus, so their counter stays still.
    counter.bounces = true;
    Image& disc = Panel(counter, std::move(name), Around(BOTTOM_LEFT, {32, 15}, Vec2(PLUS_SIDE)), GREEN, Look::Disc);
    Picture(disc, "", Fill(4), Icon("plus"));
    return disc.gameObject();
}

}  // namespace

void BuildCurrencyBar(NMenuManager& menus, Node parent) {
    GameObject& bar = Hidden(Group(parent, "CurrencyBar", AlongTop(0, CURRENCY_BAR_HEIGHT)));
    GameObject& content = Group(bar, "Content");
    // DropIn poses only the content, so a widget put directly on the bar would fade with it but
    // not move.
    menus.topCurrencyPanelAnimator = AddTransitions(bar, content, DropIn);
    menus.topCurrencyPanelAnimator->speed = Chrome::ANIMATOR_SPEED;
    GameObject& row = Row(content, "", Fill(8), 6);
    row.AddComponent<InertUnderPopups>();

    const Counter coins = AddCounter(row, "CurrencyCoinButton", "CurrentCoinsLabel", "coin");
    menus.CurrencyCoinButton = coins.button;
    menus.CurrentCoinsLabel = coins.label;
    menus.coinsPlusButton = AddPlus(coins.button, "coinsPlusButton");

    const Counter gems = AddCounter(row, "CurrencyGemButton", "CurrentGemsLabel", "gem");
    menus.CurrencyGemButton = gems.button;
    menus.CurrentGemsLabel = gems.label;
    menus.gemsPlusButton = AddPlus(gems.button, "gemsPlusButton");

    const Counter tokens = AddCounter(row, "gachaCurrency", "CurrentGachaLabel", "token");
    // Tokens are a balance to read, not a button to press, so the manager gets the whole object
    // here instead of a button.
    tokens.button.SetEnabled(false);
    menus.gachaCurrency = tokens.button.gameObject();
    menus.CurrentGachaLabel = tokens.label;

    // The row places its children, so only the size counts here.
    const Placement corner = At(MID_LEFT, {}, {72, 76});
    menus.PrizesButton = IconButton(row, "PrizesButton", corner, Icon("mysteryBox"), GOLD);
    menus.IAPSaleButton = IconButton(row, "IAPSaleButton", corner, Icon("sale"), GOLD);
    menus.AchievementsButton = IconButton(row, "AchievementsButton", corner, Icon("statistics"), BLUE);
}

}  // namespace tibba
