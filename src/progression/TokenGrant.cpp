/*
 * Credits the tokens by one of two routes, chosen by a remote switch: added to a stored balance,
 * or passed to the mystery-box menu. The award count grows by the same number either way.
 */
#include "progression/TokenGrant.h"

#include "content/RemoteConfigData.h"
#include "core/PlayerData.h"
#include "events/MenuMysteryBox.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"

namespace tibba {

void GrantTokens(int count) {
    NMenuManager& menus = NMenuManager::Instance();
    if (RemoteConfigData::NewGachaSystemOnOff()) {
        PlayerData::Gacha() += count;
        menus.UpdateMenuCoinDisplay();
    } else {
        menus.menuMysteryBox->PayForSeries(count);
        menus.DisplayMysteryBoxMenu();
    }
    AwardManager::Report(AwardType::CollectTokens, static_cast<float>(count));
}

}  // namespace tibba
