#pragma once

#include "core/Game.h"

/// What the buttons of several progression screens have in common.
namespace tibba::MenuActions {

/// Back to the main menu or, after a run, to the end-of-run screen.
void GoBack();
/// A new run, also straight from the end of the last one.
void StartRun();
/// Counts towards the spending missions. When the coins are short the player is told, and nothing is spent.
bool TrySpendCoins(int price);
void PlayBongo();
void SaveToCloud();

}  // namespace tibba::MenuActions
