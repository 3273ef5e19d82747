/*
 * Tells the player how many coins a purchase lacks, then runs a one-time action on closing. The
 * cost must be set before Present, which works out the shortfall.
 */
#include "events/PopupNotEnoughCoins.h"

#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/MenuCharacter.h"

namespace tibba {

void PopupNotEnoughCoins::Start() {
    IPopup::Start();
    closeButton->onClick.Add(this, &PopupNotEnoughCoins::CloseOnClick);
}

void PopupNotEnoughCoins::Present(bool forceShow) {
    IPopup::Present(forceShow);
    // A cost of 500 with 499 coins reads "You need 1 more Coin".
    const int shortfall = purchaseCost - PlayerData::Coins();
    needAmountText->SetText(fmt::format("You need {} more {}", Grouped(shortfall), shortfall == 1 ? "Coin" : "Coins"));
}

void PopupNotEnoughCoins::DismissWithFinalAction() {
    IPopup::Dismiss();
    // The action is emptied before it runs, so one set by the action itself survives for the next
    // closing.
    std::exchange(FinalCloseAction, {})();
}

void PopupNotEnoughCoins::Dismiss() {
    if (!CheckIfCanDismiss()) return;
    DismissWithFinalAction();

    const NMenuManager& menus = NMenuManager::Instance();
    if (menus.menuCharacter && menus.currentMenu == menus.menuCharacter) menus.menuCharacter->SetUpMenuForBanner();
}

}  // namespace tibba
