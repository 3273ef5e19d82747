/*
 * Brings a full-screen menu on and off the screen and sets the shared currency bar, mission panel
 * and banner by the flags the menu carries. Show and Hide are tied together by m_leaving, the
 * routine that switches the panel off when its way out is over. Layout that depends on the banner
 * is done in routines, a frame or half a second after Show.
 */
#include "menus/IMenu.h"

#include "content/RemoteConfigData.h"
#include "core/PlayerData.h"
#include "menus/Chrome.h"
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "services/BannerDefault.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

constexpr float TOP_BAR_DELAY_SECONDS = 1;
constexpr float MISSION_PANEL_DELAY_SECONDS = 0.5f;

// Moves the bottom edge only and keeps x as it was. A missing rect is skipped, so a menu without a
// background needs no check of its own.
void SetBottom(const Ref<RectTransform>& rect, float bottom) {
    if (rect) rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

}  // namespace

void IMenu::Start() {
    menuAnimator = Panel->GetComponent<Animator>();
    panelRect = Panel->rectTransform();
    if (menuAnimator) menuAnimator->speed = Chrome::ANIMATOR_SPEED;
    // A provisional lift, made whether or not the banner is up; SetUpMenuForBanner can later
    // replace it by the real state.
    if (RequiresBanner) SetLift(Chrome::Banner().GetBannerHeight());
}

void IMenu::Show() {
    NMenuManager& menus = NMenuManager::Instance();
    // Without this, a menu reopened during its way out would be switched off by the routine still
    // waiting from Hide.
    StopRoutine(m_leaving);
    Chrome::BringOn(*Panel, menuAnimator);
    if (RequiresCoinsGemsShown) {
        ShowTopBar();
        menus.gachaCurrency->SetActive(RemoteConfigData::NewGachaSystemOnOff());
        StartRoutine(EnsureTopBar());
    } else {
        menus.HideCurrencyBar();
    }
    menus.ShowPlusButtons(ShowPluses);
    if (RequiresMissionPanel) ShowMissionPanel();
    StartRoutine(SetupBanner());
    // typeid looks at the actual object, so a derived menu is logged under its own class name.
    PluginInterface::AnalyticsManager::LogPageView(ClassName(typeid(*this)));
}

void IMenu::Hide() {
    // False means the panel is off already, so there is no way out to wait for.
    if (!Chrome::SendOff(*Panel, menuAnimator)) return;
    if (RequiresMissionPanel) NMenuManager::Instance().missionProgressPanelAnimator->SetTrigger("TransitionOUT");
    StopRoutine(m_leaving);
    m_leaving = StartRoutine(DeactivateAfterAnimation());
}

bool IMenu::CheckIfCanGoBack() const {
    return !Chrome::IsDialogInTheWay();
}

Routine IMenu::SetupBanner() {
    BannerDefault& banner = Chrome::Banner();
    // Showing the banner needs ads to be on, while hiding it does not.
    if (PlayerData::ShowingAds().Value() && RequiresBanner && !banner.isShowing) {
        banner.ShowBanner();
    } else if (!RequiresBanner && banner.isShowing) {
        banner.HideBanner();
    }
    co_await NextFrame();
    SetUpMenuForBanner();
}

void IMenu::SetUpMenuForBanner() {
    const bool isAboveBanner = RequiresBanner && Chrome::Banner().isShowing;
    if (isAboveBanner && !PlayerData::ShowingAds().Value()) return;
    NMenuManager::Instance().bannerAdIconPanel->SetActive(isAboveBanner);
    SetLift(isAboveBanner ? Chrome::Banner().GetBannerHeight() : 0);
}

// A height of 100 puts the panel's bottom at 100 and the background's at -100, which cancels the
// lift for a background placed inside the panel.
void IMenu::SetLift(float height) const {
    SetBottom(panelRect, height);
    SetBottom(backgroundImageRect, -height);
}

void IMenu::ShowTopBar() const {
    NMenuManager::Instance().ShowCurrencyBar();
    NMenuManager::Instance().ShowCornerButton(cornerButton);
}

Routine IMenu::EnsureTopBar() {
    // If the bar is still not active in the scene after Show asked for it, it is asked for once
    // more a second later.
    if (NMenuManager::Instance().topCurrencyPanelAnimator->gameObject().IsActiveInHierarchy()) co_return;
    co_await Seconds(TOP_BAR_DELAY_SECONDS);
    ShowTopBar();
}

void IMenu::ShowMissionPanel() {
    NMenuManager& menus = NMenuManager::Instance();
    const TenMissionReward reward = RemoteConfigData::TenMissionRewardType();
    menus.tenMissionsPrizeImage->sprite = reward == TenMissionReward::Coins  ? menus.CoinPrizeImage
                                          : reward == TenMissionReward::Gems ? menus.GemPrizeImage
                                                                             : menus.TokenPrizeImage;
    menus.tenMissionsPrizeAmountText->SetText(fmt::format("x{}", RemoteConfigData::TenMissionRewardAmount()));
    StartRoutine(PlaceMissionPanel());
    menus.missionProgressPanelAnimator->SetActive(true);
    menus.missionProgressPanelAnimator->SetTrigger("TransitionIN");
    menus.UpdateAllMissionTabs();
}

Routine IMenu::PlaceMissionPanel() {
    co_await Seconds(MISSION_PANEL_DELAY_SECONDS);
    // Room is kept even before the banner is up if hasClickedMissions is set. Offline or with ads
    // off, the panel goes to the bottom, 0.
    const bool leavesRoom = RequiresBanner && Device::Current().IsOnline() &&
                            (Chrome::Banner().isShowing || MenuMain::hasClickedMissions().Value()) &&
                            PlayerData::ShowingAds().Value();
    SetBottom(NMenuManager::Instance().missionProgressPanelRect, leavesRoom ? Chrome::Banner().GetBannerHeight() : 0);
}

Routine IMenu::DeactivateAfterAnimation() {
    co_await Chrome::UntilGone(menuAnimator);
    Panel->SetActive(false);
    if (RequiresMissionPanel) NMenuManager::Instance().missionProgressPanelAnimator->SetActive(false);
}

}  // namespace tibba
