/*
 * Bundles menu changes with their sounds and passes purchases and cloud saves on to the managers
 * that do the work.
 */
#include "progression/MenuActions.h"

#include "core/AudioManager.h"
#include "menus/NMenuManager.h"
#include "services/GameServices.h"
#include "services/PluginInterface.h"

namespace tibba::MenuActions {

void GoBack() {
    AudioManager::Instance().PlayMenuBack();
    NMenuManager::Instance().ReturnToMainOrDeathMenu();
}

void StartRun() {
    // The old run is ended before the new one is begun.
    NMenuManager::Instance().EndGame();
    NMenuManager::Instance().PlayGame();
    PlayBongo();
}

bool TrySpendCoins(int price) {
    // Just this one result counts as paid; any other gives false, and callers must then grant
    // nothing.
    return NMenuManager::Instance().CanSpendAmountAndPurchase(price, true) ==
           NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD;
}

void PlayBongo() {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySound(audio.MenuBongoTry);
}

void SaveToCloud() {
    PluginInterface::GameServicesInstance().SaveCloudData(CLOUD_SAVE_NAME);
}

}  // namespace tibba::MenuActions
