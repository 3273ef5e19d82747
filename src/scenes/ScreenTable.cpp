/*
 * Keeps the table of the game scene's screens and turns each line of it into functions that
 * create, lay out and open one screen. Entry ties a screen type to a field of the menu manager and
 * a way to show it; UnheldPopup does the same for popups without a field, and DuringRun wraps
 * operations that need a run. Creating a screen fills the field that its layout and the manager
 * read later, so creation has to be finished before layouts start. The order of the lines is also
 * the order of creation, and so of drawing.
 */
#include "scenes/ScreenTable.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/AstrotibbaEvent.h"
#include "events/MenuDailyTask.h"
#include "events/MenuFreeStuff.h"
#include "events/MenuMysteryBox.h"
#include "events/MenuMysteryPrize.h"
#include "events/MenuStore.h"
#include "events/MenuWeeklyHunt.h"
#include "events/PopupDailyEvent.h"
#include "events/PopupMissedDailyTask.h"
#include "events/PopupNotEnoughCoins.h"
#include "events/PopupNotEnoughGacha.h"
#include "events/PopupVideoDoubleCoins.h"
#include "events/PopupWatchAdsForCharacter.h"
#include "events/RorirBearEvent.h"
#include "menus/MenuDeath.h"
#include "menus/MenuHouseAd.h"
#include "menus/MenuMain.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/MenuSettings.h"
#include "menus/NMenuManager.h"
#include "progression/MenuAchievements.h"
#include "progression/MenuAwards.h"
#include "progression/MenuBoosts.h"
#include "progression/MenuCharacter.h"
#include "progression/MenuMissions.h"
#include "scenes/events/EventLayouts.h"
#include "scenes/menus/MenuLayouts.h"
#include "scenes/progression/ProgressionLayouts.h"
#include "scenes/services/ServiceLayouts.h"
#include "services/CloudSavePopups.h"
#include "services/ConsentFormPopup.h"
#include "services/GameServicesPopup.h"
#include "services/MenuAgeSelect.h"

namespace tibba {
namespace {

using Manager = NMenuManager;

// Looks a screen up by its type, for those that no manager field holds. The result is dereferenced
// at once, so the screen must have been created already.
template <class Screen>
Screen& Find() {
    return *Ref(FindComponent<Screen>());
}

/// The manager holds most screens in a field, and shows most by an operation of its own.
template <class Screen>
ScreenEntry Entry(Ref<Screen> Manager::*field, std::function<void(Manager&)> display) {
    // The popup flag follows from the base class at compile time: a screen that derives from
    // IPopup goes to the popup layer without a mark in the table. The display argument may be a
    // lambda or a pointer to a member function, since std::function calls either one with the
    // manager.
    return {.className = ClassName(typeid(Screen)),
            .isPopup = std::derived_from<Screen, IPopup>,
            .create =
                [field](GameObject& object) {
                    Screen& screen = object.AddComponent<Screen>();
                    // A null field pointer means that the manager does not hold this screen; its
                    // layout then finds it by type instead.
                    if (field) Manager::Instance().*field = screen;
                },
            .layOut = [field] { Layout(field ? *(Manager::Instance().*field) : Find<Screen>()); },
            .open = [display] { display(Manager::Instance()); }};
}

template <class Popup>
ScreenEntry UnheldPopup() {
    // The search runs when the popup is opened, not when the table is built, because the table
    // exists before its screens do.
    return Entry<Popup>(nullptr, [](Manager&) { Find<Popup>().Present(false); });
}

/// For a screen that only makes sense with a run behind it.
std::function<void(Manager&)> DuringRun(void (Manager::*display)()) {
    // Starts a run only from the main menu; in any other state the current one is kept. The
    // display operation then waits, frame by frame, until the manager's transition is over. With
    // no transition under way the loop is skipped.
    return [display](Manager& menus) {
        if (GameData::GameState() == GameState::MainMenu) menus.PlayGame();
        // The manager and the operation are passed as parameters, not captured. A coroutine copies
        // its parameters into its own frame, but captures stay in the lambda object, which is gone
        // after this statement while the routine may still be waiting.
        menus.StartRoutine([](Manager* menus, void (Manager::*display)()) -> Routine {
            while (menus->isTransitioning) co_await NextFrame();
            (menus->*display)();
        }(&menus, display));
    };
}

}  // namespace

std::span<const ScreenEntry> Screens() {
    // Sample amounts for opening the two shortage popups straight from the table. The coins are
    // read at the moment of opening: a player with 300 is shown the popup for 2300, so the sum is
    // out of reach whatever the balance.
    constexpr int SAMPLE_COIN_SHORTFALL = 2000;
    constexpr int SAMPLE_TOKEN_PRICE = 10;
    // Built once, on the first call, and not changed afterwards, so the returned span stays valid
    // for the rest of the program.
    static const std::vector<ScreenEntry> screens{
        Entry(&Manager::menuMain, &Manager::DisplayMainMenu),
        Entry(&Manager::menuPlay, DuringRun(&Manager::DisplayPlayMenu)),
        Entry(&Manager::menuPause, DuringRun(&Manager::DisplayPauseMenu)),
        Entry(&Manager::menuResurrection, &Manager::OpenResurrectionMenu),
        Entry(&Manager::menuDeath, &Manager::DisplayLevelEndMenu),
        Entry(&Manager::menuMissions, &Manager::DisplayMissionsMenu),
        Entry(&Manager::menuAwards, &Manager::DisplayAwardsMenu),
        Entry(&Manager::menuAchievements, &Manager::DisplayAchievementsMenu),
        Entry(&Manager::menuBoosts, &Manager::DisplayBoostsMenu),
        Entry(&Manager::menuCharacter, [](Manager& menus) { menus.DisplayCharacterSelectMenu(); }),
        Entry(&Manager::menuDailyTask, &Manager::DisplayDailyTaskMenu),
        Entry(&Manager::menuWeeklyHunt, &Manager::DisplayWeeklyMenu),
        Entry(&Manager::menuMysteryBox, &Manager::DisplayMysteryBoxMenu),
        Entry(&Manager::menuFreeStuff, &Manager::DisplayFreeStuffMenu),
        Entry(&Manager::menuStore, &Manager::DisplayStoreMenu),
        Entry(&Manager::menuHouseAd, &Manager::DisplayHouseAdMenu),

        Entry(&Manager::menuSettings, [](Manager& menus) { menus.DisplaySettingsPopup(true); }),
        Entry(&Manager::menuMysteryPrize, &Manager::DisplayMysteryPrizePopup),
        Entry(&Manager::popupMissedDailyTask, &Manager::DisplayMissedDailyTaskPopup),
        Entry(&Manager::popupDailyEvent, &Manager::DisplayDailyEventPopup),
        Entry(&Manager::popupNotEnoughCoins,
              [](Manager& menus) { menus.DisplayNotEnoughCoinsPopup(PlayerData::Coins() + SAMPLE_COIN_SHORTFALL); }),
        Entry(&Manager::popupNotEnoughGacha,
              [](Manager& menus) { menus.DisplayNotEnoughGachaPopup(SAMPLE_TOKEN_PRICE); }),
        Entry(&Manager::popupWatchAdsForChar, &Manager::DisplayWatchAdsForCharacterPopup),
        Entry(&Manager::popupRorirBearEvent, &Manager::DisplayRorirBearEventPopup),
        Entry(&Manager::popupAstrotibbaEvent, &Manager::DisplayAstrotibbaEvent),
        Entry(&Manager::popupVideoDoubleCoins, &Manager::DisplayVideoDoubleCoinsPopup),
        Entry(&Manager::popupConsent, &Manager::DisplayConsentForm),
        Entry(&Manager::popupCloudSaveToggle, &Manager::DisplayCloudSaveTogglePopup),
        UnheldPopup<PopupCloudSaves>(),
        UnheldPopup<MenuAgeSelect>(),
        Entry<GameServicesPopup>(nullptr, [](Manager&) { GameServicesPopup::Show("Leaderboards", {}, true); }),
    };
    return screens;
}

}  // namespace tibba
