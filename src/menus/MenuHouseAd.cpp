/*
 * Extends the base menu's start-up so that closing the advert leads to the end-of-run screen.
 */
#include "menus/MenuHouseAd.h"

#include "menus/NMenuManager.h"

namespace tibba {

void MenuHouseAd::Start() {
    IMenu::Start();
    closeButton->onClick.Add(&NMenuManager::Instance(), &NMenuManager::DisplayLevelEndMenu);
}

}  // namespace tibba
