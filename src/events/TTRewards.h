#pragma once

/// Each pays the player and says so in a message box.
namespace tibba::TTRewards {

void AwardCoins(int amount);
void AwardGems(int amount);

}  // namespace tibba::TTRewards
