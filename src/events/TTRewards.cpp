/*
 * Raises the saved balance of coins or gems, then passes to one shared helper that tells the
 * player, saves, and refreshes the menu's coin display.
 */
#include "events/TTRewards.h"

#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "menus/NMenuManager.h"

namespace tibba::TTRewards {
namespace {

void Confirm(int amount, std::string_view unit) {
    QFMsgBox::Show("Congratulations", fmt::format("You earned {} {}{}!", amount, unit, amount == 1 ? "" : "s"));
    // Both callers raise the balance before coming here, so this save already includes the reward.
    PlayerData::SaveAll();
    NMenuManager::Instance().UpdateMenuCoinDisplay();
}

}  // namespace

void AwardCoins(int amount) {
    PlayerData::Coins() += amount;
    Confirm(amount, "Coin");
    Log::Info("AwardCoins: {}", amount);
}

void AwardGems(int amount) {
    PlayerData::Gems() += amount;
    Confirm(amount, "Gem");
    Log::Info("AwardGems{}", amount);
}

}  // namespace tibba::TTRewards
