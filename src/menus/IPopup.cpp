/*
 * Shows popups one at a time from a queue held by the menu manager, except that a forced popup
 * goes over the one on screen. A popup notes which bar, banner and plus buttons it covers when it
 * comes up, and puts them back when it leaves. m_isOnScreen tells a shown popup from a waiting
 * one, and on it depend both that note and what Dismiss has to undo.
 */
#include "menus/IPopup.h"

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "menus/Chrome.h"
#include "menus/NMenuManager.h"
#include "services/BannerDefault.h"

namespace tibba {

void IPopup::Awake() {
    popupAnimator = panel->GetComponent<Animator>();
}

void IPopup::Start() {
    if (popupAnimator) popupAnimator->speed = Chrome::ANIMATOR_SPEED;
}

bool IPopup::IsQueued() const {
    return std::ranges::count(NMenuManager::Instance().PopupQueue, this, &Ref<IPopup>::Get) > 0;
}

bool IPopup::CheckIfCanDismiss() const {
    return !Chrome::IsDialogInTheWay();
}

void IPopup::Present(bool forceShow) {
    auto& queue = NMenuManager::Instance().PopupQueue;
    // Unforced, a popup that is already queued keeps its place and nothing else happens.
    if (IsQueued() && !forceShow) return;
    wasForced = forceShow;
    // With A on screen, an unforced B makes the queue A, B. A forced C then makes it C, A, B, and
    // A stays active beneath.
    if (!queue.empty() && !forceShow) {
        queue.emplace_back(this);
        Log::Info("Popup: Queued {} last1", gameObject().name);
        return;
    }
    // Taken out first, so that a popup that was waiting does not end up in the queue twice.
    queue.remove(this);
    queue.emplace_front(this);
    Log::Info("Popup: Queued {} {}", gameObject().name, forceShow ? "first" : "last2");

    // Brought to the front again, it still has to restore what it first covered.
    if (!std::exchange(m_isOnScreen, true)) RememberChrome();
    ShowChrome();
    // Set only after RememberChrome, which reads from here the popup that is being covered.
    NMenuManager::Instance().currentPopup = this;
    AudioManager::Instance().PlayPopupOpen();
    StopRoutine(m_leaving);
    transform().SetSiblingIndex(std::numeric_limits<int>::max());
    Chrome::BringOn(*panel, popupAnimator);
}

void IPopup::Dismiss() {
    if (!CheckIfCanDismiss() || !IsQueued()) return;
    auto& queue = NMenuManager::Instance().PopupQueue;
    // A popup that was still waiting just leaves the queue, with no sound and no change to the
    // bars.
    if (std::exchange(m_isOnScreen, false)) TakeOffScreen();
    Log::Info("Popup: dequeued {}", gameObject().name);
    queue.remove(this);
    // A popup that a forced one had covered is still on screen and is not presented again.
    if (!queue.empty() && !queue.front()->m_isOnScreen) {
        Log::Info("Popup: Dismiss Present");
        // Forced, because the popup is itself in the queue and an unforced call would return at
        // once.
        queue.front()->Present(true);
    }
    wasForced = false;
}

void IPopup::TakeOffScreen() {
    AudioManager::Instance().PlayPopupClose();
    RestoreChrome();
    NMenuManager::Instance().currentPopup = nullptr;
    if (Chrome::SendOff(*panel, popupAnimator)) m_leaving = StartRoutine(DeactivateAfterAnimation());
}

void IPopup::RememberChrome() {
    const NMenuManager& menus = NMenuManager::Instance();
    // The popup beneath counts before the menu, since it is what the player sees again afterwards.
    if (menus.currentPopup) {
        lastMenuHadCurrencyBar = menus.currentPopup->showCurrencyBar;
        lastMenuHadBanner = menus.currentPopup->keepBannerOpen;
    } else if (menus.currentMenu) {
        lastMenuHadBanner = menus.currentMenu->RequiresBanner;
        lastMenuHadCurrencyBar = menus.currentMenu->RequiresCoinsGemsShown;
        lastMenuHadPluses = menus.currentMenu->ShowPluses;
    }
}

void IPopup::ShowChrome() {
    NMenuManager& menus = NMenuManager::Instance();
    if (!keepBannerOpen) {
        Chrome::Banner().HideBanner();
        StartRoutine(menus.HideAdIcon());
        // The menu's lift depended on the banner, so it has to be laid out again.
        if (lastMenuHadBanner && menus.currentMenu) menus.currentMenu->SetUpMenuForBanner();
    }
    if (!showCurrencyBar) return menus.HideCurrencyBar();
    menus.ShowCurrencyBar();
    menus.gachaCurrency->SetActive(RemoteConfigData::NewGachaSystemOnOff());
    menus.ShowPlusButtons(false);
    menus.hideCornerButton();
}

void IPopup::RestoreChrome() {
    const NMenuManager& menus = NMenuManager::Instance();
    // SetupBanner tests again whether ads are on, so the banner is not brought back blindly.
    if (lastMenuHadBanner && menus.currentMenu) StartRoutine(menus.currentMenu->SetupBanner());
    if (!lastMenuHadCurrencyBar) return menus.HideCurrencyBar();
    menus.ShowCurrencyBar();
    menus.ShowPlusButtons(lastMenuHadPluses);
}

Routine IPopup::DeactivateAfterAnimation() {
    co_await Chrome::UntilGone(popupAnimator);
    panel->SetActive(false);
}

}  // namespace tibba
