/*
 * Offers the missing tokens for coins. Present works out the shortfall from the purchase cost,
 * which must be set beforehand, and the buy button charges for that same stored amount.
 */
#include "events/PopupNotEnoughGacha.h"

#include "core/PlayerData.h"
#include "events/MenuMysteryPrize.h"
#include "menus/NMenuManager.h"

namespace tibba {

void PopupNotEnoughGacha::Start() {
    IPopup::Start();
    buyButton->onClick.Add(this, &PopupNotEnoughGacha::BuyButtonOnClick);
    closeButton->onClick.Add(this, &PopupNotEnoughGacha::Dismiss);
}

int PopupNotEnoughGacha::GetCostOfNeededTokens(int tokensNeeded) {
    // A shortfall of exactly one full series has its own price. Other amounts are charged by the
    // token, multiplied as doubles so that a large count cannot overflow an int.
    if (tokensNeeded == MenuMysteryPrize::SERIES_LENGTH) return PlayerData::MysteryBoxMorePrice;
    return ToInt(static_cast<double>(tokensNeeded) * PlayerData::MysteryBoxPrice);
}

void PopupNotEnoughGacha::Present(bool forceShow) {
    IPopup::Present(forceShow);
    // Needing 10 with 4 in hand leaves 6, and a balance that already covers the cost gives 0, not
    // a negative offer.
    amountNeeded = std::max(PurchaseCost() - PlayerData::Gacha(), 0);
    const int price = GetCostOfNeededTokens(amountNeeded);
    mainText->SetText(
        fmt::format("You need {0} Tokens!\nWould you like to buy {0} more for {1}?", amountNeeded, price));
    amountText->SetText(std::to_string(amountNeeded));
    priceText->SetText(std::to_string(price));
}

void PopupNotEnoughGacha::BuyButtonOnClick() {
    NMenuManager& menus = NMenuManager::Instance();
    const auto result = menus.CanSpendAmountAndPurchase(GetCostOfNeededTokens(amountNeeded), true);
    // Tokens are added only after the coins have been accepted. Otherwise the popup stays open.
    if (result != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) return;

    PlayerData::Gacha() += amountNeeded;
    PlayerData::SaveAll();
    menus.UpdateMenuCoinDisplay();
    Dismiss();
}

}  // namespace tibba
