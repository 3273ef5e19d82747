/*
 * Moves between menus and passes frames and back presses to the screen in front. PushMenu and
 * PopMenu raise isTransitioning, hide the current menu and leave the rest to a routine, which
 * waits, shows the next menu through ShowMenu and lowers the flag. Until then further pushes, pops
 * and back presses are ignored. Popups wait in a queue of their own, and its first entry takes the
 * back button before the top menu does.
 */
#include "menus/NMenuManager.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/DrawingSettings.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/MenuStore.h"
#include "menus/MenuResurrection.h"
#include "progression/Mission.h"
#include "services/AdvertClient.h"
#include "services/ConsentFormPopup.h"
#include "services/CrashReporter.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr float BACK_BUTTON_REST_SECONDS = 0.5f;

void ShowStreetBehind(const IMenu& menu) {
    // The main camera runs only behind a menu without a background image, where the street can be
    // seen.
    CameraManager::Instance().MainCamera->SetEnabled(!menu.backgroundImageRect);
}

}  // namespace

void NMenuManager::Awake() {
    Log::Info("NMenuManager awake");
    DrawingSettings::DetectDimensions();
    GameData::CalculateMultiplier();
    for (std::size_t row = 0; row < MissionTabs.size(); ++row) {
        // The row is captured by value, so each button keeps its own index after the loop has
        // moved on.
        MissionTabs[row].skipMissionButton->onClick.Add(this, [this, row] { FinishMissionOnClick(row); });
    }
    SetupCornerButtons();
}

void NMenuManager::Start() {
    Log::Info("NMenuManager start");
    CurrencyCoinButton->onClick.Add(this, [this] { OnCurrencyBarPressed(false); });
    CurrencyGemButton->onClick.Add(this, [this] { OnCurrencyBarPressed(true); });
    // Counts launch as an interstitial, so time since the last one is measured from here at first.
    _timeOfLastInterstitial = DateTime::Now();
    // Tested before the increment below, so the event is logged at the first start only.
    if (PlayerData::NumberOfTimesOpened().Value() <= 0) {
        PluginInterface::AnalyticsManager::LogEvent("FirstOpen", "OpenedApp", "");
    }
    ++PlayerData::NumberOfTimesOpened();
    Preferences::Save();
    PluginInterface::AdsInstance().interstitialEndScreenInstance().OnIniterstitialClosed.Add(
        this, &NMenuManager::ShowDeathMenu);
    Mission::UpdateCurrentMissionSet();
    UpdateAllMissionTabs();
}

void NMenuManager::Update() {
    // The top menu goes on being updated beneath an open popup. The queue is looked at afterwards,
    // so a popup the menu has just added gets its update in the same frame.
    if (!MenuStack.empty()) UpdateMenu(MenuStack.back());
    if (!PopupQueue.empty()) UpdatePopup(PopupQueue.front());
    UpdateBackButton();
}

void NMenuManager::UpdateMenu(Ref<IMenu> menu) {
    if (!menu) return Log::Error("NMenuManager.UpdateMenu: Menu was null");
    menu->OnUpdate();
}

void NMenuManager::UpdatePopup(Ref<IPopup> popup) {
    if (!popup) return Log::Error("NMenuManager.UpdatePopup: Popup was null");
    popup->OnUpdate();
}

bool NMenuManager::IsBackButtonDown() {
    return (Input::KeyWentDown(Key::Escape) || Input::KeyWentDown(Key::P)) &&
           !AdvertClient::Current().IsCoveringScreen();
}

void NMenuManager::UpdateBackButton() {
    if (hasJustPressedBack || isTransitioning || !IsBackButtonDown()) return;
    StartRoutine(DebounceBackButton());
    if (!PopupQueue.empty()) {
        const Ref<IPopup> head = PopupQueue.front();
        // The consent popup cannot be dismissed this way, yet it still uses up the press, which
        // does not reach the menu beneath.
        if (head && head != popupConsent) head->Dismiss();
    } else if (!MenuStack.empty()) {
        MenuStack.back()->OnBackButtonPressed();
    }
}

Routine NMenuManager::DebounceBackButton() {
    hasJustPressedBack = true;
    co_await Seconds(BACK_BUTTON_REST_SECONDS);
    hasJustPressedBack = false;
}

void NMenuManager::PushMenu(Ref<IMenu> menu, bool instantTransition) {
    if (isTransitioning || (!MenuStack.empty() && menu == currentMenu)) return;
    BeginTransition(*menu);
    // A see-through menu needs the street during the transition already. For one with a
    // background, the camera stays as it is until ShowMenu.
    if (currentMenu && !menu->backgroundImageRect) ShowStreetBehind(*menu);
    if (currentMenu && !MenuStack.empty()) {
        Log::Info("Hiding menu: {}", currentMenu->Panel->name);
        // Guarded because isTransitioning is already up: if a failing Hide broke off here,
        // FinishPush would never start and navigation would stay locked.
        Log::Guarded([this] { currentMenu->Hide(); });
    }
    StartRoutine(FinishPush(menu, instantTransition));
}

void NMenuManager::PopMenu(bool showNextMenu) {
    if (isTransitioning) return;
    // The bottom menu is never popped, so FinishPop has a menu left to show.
    if (MenuStack.size() < 2) return Log::Error("NMenuManager.PopMenu: there is no menu to go back to");
    const IMenu& below = *MenuStack[MenuStack.size() - 2];
    BeginTransition(below);
    // A see-through menu keeps the street behind it until it has gone.
    if (!below.backgroundImageRect) ShowStreetBehind(below);
    Log::Guarded([this] { currentMenu->Hide(); });
    CrashReporter::Log(fmt::format("Menu Stack Count pre Pop: {}", MenuStack.size()));
    // Popped at once, so Update already drives the menu below during the wait, before it is shown.
    // A push does the opposite and adds its menu only after the wait.
    MenuStack.pop_back();
    StartRoutine(FinishPop(showNextMenu));
}

void NMenuManager::BeginTransition(const IMenu& next) {
    isTransitioning = true;
    transitionBlocker->SetActive(true);
    // The shared background covers the gap only between two menus that both have one; otherwise it
    // would hide the street.
    if (currentMenu && currentMenu->backgroundImageRect && next.backgroundImageRect)
        transitionBackground->SetActive(true);
}

Routine NMenuManager::FinishPush(Ref<IMenu> menu, bool instantTransition) {
    co_await (instantTransition ? EndOfFrame() : Seconds(TRANSITION_DURATION));
    MenuStack.push_back(menu);
    ShowMenu(*menu);
    // Lowered after ShowMenu, so a push or pop made inside a menu's Show is ignored.
    isTransitioning = false;
}

Routine NMenuManager::FinishPop(bool showNextMenu) {
    co_await Seconds(TRANSITION_DURATION);
    if (showNextMenu) {
        Log::Info("NMenuManager: Showing {}", MenuStack.back()->ToString());
        ShowMenu(*MenuStack.back());
    } else {
        // Nothing is shown here and currentMenu still names the popped menu, so the caller has to
        // bring up the next screen.
        HideTransition();
    }
    isTransitioning = false;
}

void NMenuManager::HideTransition() const {
    transitionBackground->SetActive(false);
    transitionBlocker->SetActive(false);
}

void NMenuManager::ShowMenu(IMenu& menu) {
    ShowStreetBehind(menu);
    // Set before Show runs, so code called from there already finds the new menu as the current
    // one.
    currentMenu = menu;
    HideTransition();
    UpdateMenuCoinDisplay();
    // A screen that fails must not leave every other one blocked.
    Log::Guarded([&] { menu.Show(); });
    Log::Info("Showing menu: {}", menu.Panel->name);
}

void NMenuManager::ShowCurrencyBar() const {
    // Switched on before the trigger is set, since HideCurrencyBar turns the whole animator off.
    topCurrencyPanelAnimator->SetActive(true);
    topCurrencyPanelAnimator->SetTrigger("TransitionIN");
}

void NMenuManager::HideCurrencyBar() const {
    topCurrencyPanelAnimator->SetActive(false);
}

void NMenuManager::ShowPlusButtons(bool shown) const {
    coinsPlusButton->SetActive(shown);
    gemsPlusButton->SetActive(shown);
}

void NMenuManager::ShowCornerButton(IconType type) const {
    // At most one of the three is visible, and IconType::None hides them all.
    PrizesButton->SetActive(type == IconType::Prizes);
    IAPSaleButton->SetActive(type == IconType::IAPSale);
    AchievementsButton->SetActive(type == IconType::Achievements);
}

void NMenuManager::SetupCornerButtons() {
    const auto wire = [this](Button& button, void (NMenuManager::*display)()) {
        // The inner lambda copies display, because it outlives both wire and this method.
        button.onClick.Add(this, [this, display] {
            AudioManager::Instance().PlayMenuForward();
            (this->*display)();
        });
    };
    wire(*PrizesButton, &NMenuManager::DisplayMysteryPrizePopup);
    wire(*IAPSaleButton, &NMenuManager::DisplayStoreMenu);
    wire(*AchievementsButton, &NMenuManager::DisplayAchievementsMenu);
}

void NMenuManager::OnCurrencyBarPressed(bool openAtGems) {
    // The bar does nothing on the resurrection offer, whose countdown would go on under the store,
    // or in the store itself.
    if (currentMenu == menuResurrection || currentMenu == menuStore) return;
    AudioManager::Instance().PlayMenuForward();
    // The position is set first, so that the store opens at the currency that was pressed.
    menuStore->SetOpenPosition(openAtGems);
    DisplayStoreMenu();
}

Routine NMenuManager::HideAdIcon() {
    co_await EndOfFrame();
    bannerAdIconPanel->SetActive(false);
}

}  // namespace tibba
