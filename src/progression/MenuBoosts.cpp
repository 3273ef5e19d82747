/*
 * Runs the coin shop: it ties catalogue entries to their rows, draws prices, levels and alerts,
 * and carries out purchases. An entry names its row through a pointer to a StoreProduct member, so
 * the same loops serve upgrades, items and token packs. Start wires the buttons, and Show redraws
 * the rows from what the player owns now. A purchase spends first, then grants and redraws;
 * anything that would forbid the sale has to be tested before the spending, because the coins are
 * gone once TrySpendCoins returns true.
 */
#include "progression/MenuBoosts.h"

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "core/GameConstants.h"
#include "core/QFMsgBox.h"
#include "core/ui/ExpandDropManager.h"
#include "events/MenuFreeStuff.h"
#include "events/SaleManager.h"
#include "menus/NMenuManager.h"
#include "progression/MenuActions.h"
#include "progression/ShopCatalogue.h"
#include "progression/TokenGrant.h"
#include "services/PluginInterface.h"
#include "services/QFAchievementManager.h"

namespace tibba {
namespace {

using Analytics = PluginInterface::AnalyticsManager;

// With 5, four showings pass quietly and the fifth makes the offer.
constexpr int SHOWINGS_PER_VIDEO_OFFER = 5;

void FreeCoinsButtonOnClick() {
    NMenuManager::Instance().DisplayFreeStuffMenu();
    AudioManager::Instance().PlayMenuForward();
    Analytics::LogEvent("Boost", "FreeCoins", "Pressed");
}

void StoreButtonOnClick() {
    AudioManager::Instance().PlayMenuForward();
    NMenuManager::Instance().DisplayStoreMenu();
}

void OnVideoOfferAnswered(QFMsgBoxResponse response) {
    // Any answer but YES leaves the player in the shop.
    if (response != QFMsgBoxResponse::YES) return;
    MenuFreeStuff::ShowRandomRewardVideo();
    // Reuses the button's handler, so accepting also opens the free-stuff menu, plays its sound
    // and logs the same "Pressed" event.
    FreeCoinsButtonOnClick();
}

/// Both ways, because taking a cloud save can lower what the player owns.
void ShowSoldOut(const MenuBoosts::StoreProduct& row, bool soldOut) {
    row.buyButton->SetActive(!soldOut);
    row.fullyUpgraded->SetActive(soldOut);
    row.notFullyUpgraded->SetActive(!soldOut);
    if (row.panelExpand) row.panelExpand->isFullyUpgraded = soldOut;
}

}  // namespace

// Collects the level boxes from the bar, in child order, so that SetLevel can light them by index.
// It appends to the list, so a second call on the same row would enter each box twice. Rows
// without a bar keep an empty list.
void MenuBoosts::StoreProduct::SetComponents() {
    if (!upgradeBarParent) return;
    for (const Transform* socket : upgradeBarParent->transform().Children()) {
        upgradeBarBoxes.emplace_back(socket->Child(1).gameObject());
    }
}

void MenuBoosts::StoreProduct::SetAlertIcon(int price) const {
    // Having exactly the price is enough: 500 coins light the alert of a row that costs 500.
    canAffordAlert->SetActive(PlayerData::Coins() >= price);
}

void MenuBoosts::StoreProduct::SetPrice(int price) const {
    for (const Ref<Text>& label : priceTexts) label->SetText(Grouped(price));
}

void MenuBoosts::StoreProduct::SetLevel(int level) const {
    // Box i stands for level i + 1, so level 3 lights boxes 0, 1 and 2 and turns the others off. A
    // level of 0 or less lights none.
    for (int i = 0; i < std::ssize(upgradeBarBoxes); ++i) upgradeBarBoxes[i]->SetActive(i < level);
    if (level >= GameConstants::UpgradeMaxLevel) {
        SetTextAsFullyUpgraded();
    } else {
        SetTextAsUpgrade();
    }
}

void MenuBoosts::StoreProduct::SetTextAsFullyUpgraded() const {
    ShowSoldOut(*this, true);
}

void MenuBoosts::StoreProduct::SetTextAsUpgrade() const {
    ShowSoldOut(*this, false);
}

void MenuBoosts::Start() {
    IMenu::Start();
    backButton->onClick.Add(MenuActions::GoBack);
    storeButton->onClick.Add(StoreButtonOnClick);
    freeStuffButton->onClick.Add(FreeCoinsButtonOnClick);
    for (const Ref<Button>& button : mysteryBoxViewMoreButtons) {
        button->onClick.Add(&NMenuManager::Instance(), &NMenuManager::DisplayMysteryPrizePopup);
    }
    WireRows();
}

void MenuBoosts::WireRows() {
    // The generic lambda serves all three catalogues; the type of the product selects the matching
    // Buy overload.
    const auto wire = [this](const auto& products) {
        // The click handlers below keep a reference to the catalogue entry, not a copy, so the
        // entries must stay alive and in place for as long as the buttons can be pressed.
        for (const auto& product : products) {
            (this->*product.row).SetComponents();
            (this->*product.row).buyButton->onClick.Add([this, &product] { Buy(product); });
        }
    };
    wire(shop::Upgrades());
    wire(shop::Items());
    wire(shop::TokenPacks());
}

void MenuBoosts::Show() {
    IMenu::Show();
    // Levels and owned items may have changed since the last showing, so the rows are redrawn from
    // stored values each time.
    for (const shop::Upgrade& upgrade : shop::Upgrades()) UpdateProduct(upgrade);
    UpdateCanAffordAlerts();
    UpdatePrices();
    CheckForStoreBasedAchievements();
    CountShowing();
    storeAlert->SetActive(SaleManager::IsSaleDay());
    Analytics::LogPageView("menuBoosts");
}

void MenuBoosts::CheckForStoreBasedAchievements() {
    QFAchievementManager::Instance().CheckAchievements();
}

void MenuBoosts::CountShowing() {
    if (++timesOpened < SHOWINGS_PER_VIDEO_OFFER) return;
    // Reset before the question is asked, so the count starts afresh whatever the answer is.
    timesOpened = 0;
    QFMsgBox::Show("Free Coins?", "Watch a video to get a FREE prize", QFMsgBoxType::YES_NOWithAdIcon,
                   OnVideoOfferAnswered);
}

void MenuBoosts::Hide() {
    IMenu::Hide();
    // One cloud save as the screen closes covers all the purchases of a visit.
    MenuActions::SaveToCloud();
}

void MenuBoosts::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) MenuActions::GoBack();
}

void MenuBoosts::UpdateProduct(const shop::Upgrade& upgrade) const {
    const StoreProduct& row = this->*upgrade.row;
    const LocalPrefsInt& level = upgrade.level();
    if (&row == &SlowTimeUpgrade) Log::Info("TIMESLOW: {}", level.Value());
    // Both the alert and the label use the price of the next level, so this has to run again after
    // the level goes up.
    row.SetAlertIcon(upgrade.NextPrice());
    row.SetPrice(upgrade.NextPrice());
    // An empty description leaves the row's present text in place.
    if (std::string text = upgrade.describe(level); !text.empty()) row.descriptionText->SetText(std::move(text));
    row.SetLevel(level.Value());
}

void MenuBoosts::UpdateCanAffordAlerts() const {
    for (const shop::Item& item : shop::Items()) {
        const StoreProduct& row = this->*item.row;
        row.SetAlertIcon(item.price);
        // The line above looks at coins alone. A permanent item that is already owned cannot be
        // bought again, so its alert is turned off whatever the player can afford.
        if (item.IsPermanent() && item.IsOwnedForGood()) row.canAffordAlert->SetActive(false);
    }
    for (const shop::TokenPack& pack : shop::TokenPacks()) (this->*pack.row).SetAlertIcon(pack.price);
    for (const shop::Upgrade& upgrade : shop::Upgrades()) (this->*upgrade.row).SetAlertIcon(upgrade.NextPrice());
}

void MenuBoosts::UpdatePrices() const {
    for (const shop::Item& item : shop::Items()) {
        const StoreProduct& row = this->*item.row;
        row.SetPrice(item.price);
        // Permanent items are either owned or not and switch to the sold-out look. The others show
        // a count, or "UNLIMITED" when owned for good.
        if (item.IsPermanent()) {
            ShowSoldOut(row, item.IsOwnedForGood());
        } else {
            row.quantityText->SetText("QUANTITY: " +
                                      (item.IsOwnedForGood() ? "UNLIMITED" : item.owned().ToGroupedString()));
        }
    }
    for (const shop::TokenPack& pack : shop::TokenPacks()) (this->*pack.row).SetPrice(pack.price);
}

// Sells one level. The limit is tested before TrySpendCoins, so a press at the highest level costs
// nothing.
void MenuBoosts::Buy(const shop::Upgrade& upgrade) const {
    LocalPrefsInt& level = upgrade.level();
    if (level >= GameConstants::UpgradeMaxLevel || !MenuActions::TrySpendCoins(upgrade.NextPrice())) return;
    // A damaged level below 0 is sold as level 0, so the coins buy the first level and not a step towards it.
    level.SetValue(std::max(level.Value(), 0) + 1);
    PlayerData::SaveAll();
    // Spending lowers the coins that all the rows compare with, so every alert is redrawn, while
    // only the bought row needs a new price, text and level.
    UpdateCanAffordAlerts();
    UpdateProduct(upgrade);
    Analytics::LogEvent("Powerup", upgrade.analyticsName, level.ToString());
}

void MenuBoosts::Buy(const shop::Item& item) const {
    // Something owned for good is refused before any coins are taken. This covers consumables
    // shown as "UNLIMITED" as well as permanent items.
    if (item.IsOwnedForGood() || !MenuActions::TrySpendCoins(item.price)) return;
    item.owned() += 1;
    PlayerData::SaveAll();
    // Redraws the quantity or, for a permanent item, changes the row to sold out.
    UpdatePrices();
    UpdateCanAffordAlerts();
}

// Token packs have no limit to check, so having the coins is the one condition.
void MenuBoosts::Buy(const shop::TokenPack& pack) const {
    if (!MenuActions::TrySpendCoins(pack.price)) return;
    GrantTokens(pack.count);
    UpdateCanAffordAlerts();
    // This event is logged only while the new system is switched off.
    if (!RemoteConfigData::NewGachaSystemOnOff())
        Analytics::LogEvent("Powerup", "GachaToken", fmt::format("x{}", pack.count));
}

}  // namespace tibba
