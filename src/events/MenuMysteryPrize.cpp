/*
 * Takes coins for a mystery-box token and turns banked tokens into boxes to open. The remote
 * switch, read again on each purchase, decides what the coins buy: with it on, the token is banked
 * and Redeem spends one or ten later; with it off, a box opens straight away. Both ways to the box
 * screen keep one order: dismiss this popup, record the series, then display the screen.
 */
#include "events/MenuMysteryPrize.h"

#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "core/PlayerData.h"
#include "events/MenuMysteryBox.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "services/PluginInterface.h"

namespace tibba {

using enum NMenuManager::PurchaseResult;

void MenuMysteryPrize::Start() {
    IPopup::Start();
    buyButton->onClick.Add(this, &MenuMysteryPrize::BuyTokenClick);
    closeScreen->onClick.Add(this, &MenuMysteryPrize::CloseClick);
    useOneGacha->onClick.Add(this, &MenuMysteryPrize::UseOneGachaOnClick);
    useTenGacha->onClick.Add(this, &MenuMysteryPrize::UseTenGachaOnClick);
}

void MenuMysteryPrize::Present(bool forceShow) {
    IPopup::Present(forceShow);
    const bool banksTokens = RemoteConfigData::NewGachaSystemOnOff();
    // Both anchors move up by 0.1, so the panel keeps its height of 0.8.
    mainPanel->SetAnchors(banksTokens ? newAnchMin : baseAnchMin, banksTokens ? newAnchMax : baseAnchMax);
    useOneGacha->SetActive(banksTokens);
    useTenGacha->SetActive(banksTokens);
    unlockButtonsHolder->SetActive(banksTokens);

    gachaAlertOne->SetActive(PlayerData::Gacha() > 0);
    // Nine tokens light only the first alert, ten light both.
    gachaAlertTen->SetActive(PlayerData::Gacha() >= SERIES_LENGTH);
}

void MenuMysteryPrize::BuyTokenClick() {
    NMenuManager& menus = NMenuManager::Instance();
    const bool isPaid = menus.CanSpendAmountAndPurchase(PlayerData::MysteryBoxPrice, true) == HAS_ENOUGH_GOLD;
    // Failed purchases are logged too, so this comes before the early return.
    PluginInterface::AnalyticsManager::LogEvent("Gacha", "BoughtToken", isPaid ? "Success" : "Failure");
    if (!isPaid) return;

    if (RemoteConfigData::NewGachaSystemOnOff()) {
        PlayerData::Gacha() += 1;
        menus.UpdateMenuCoinDisplay();
    } else {
        Dismiss();
        menus.menuMysteryBox->PayForSeries(1);
        menus.DisplayMysteryBoxMenu();
    }
    AwardManager::Report(AwardType::CollectTokens, 1);
    PlayerData::SaveAll();
}

void MenuMysteryPrize::UseOneGachaOnClick() {
    Redeem(1, "RedeemedOneToken");
}

void MenuMysteryPrize::UseTenGachaOnClick() {
    Redeem(SERIES_LENGTH, "RedeemedTenTokens");
}

void MenuMysteryPrize::Redeem(int tokens, const std::string& analyticsName) {
    NMenuManager& menus = NMenuManager::Instance();
    // Without enough tokens nothing is logged and the popup stays open.
    if (menus.CanSpendGachaAmountAndPurchase(tokens) != HAS_ENOUGH_GACHA) return;
    PluginInterface::AnalyticsManager::LogEvent("Gacha", analyticsName, analyticsName);
    Dismiss();
    // Sets how many boxes the screen opens before it closes, ten for the longer series.
    menus.menuMysteryBox->PayForSeries(tokens);
    menus.DisplayMysteryBoxMenu();
}

void MenuMysteryPrize::BackButtonOnClick() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().PopMenu(true);
}

}  // namespace tibba
