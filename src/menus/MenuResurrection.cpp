/*
 * Runs a timed offer to revive the hero. Show fixes the price and starts the countdown, which ends
 * in BackButtonOnClick unless a purchase or a watched video reaches Revive first. Both ways out
 * pass through Close, which stops the clock and clears m_Showing, the flag that turns later taps
 * and video events away. While a video plays, m_Paused holds the clock, and closing it early
 * resumes from the time already used.
 */
#include "menus/MenuResurrection.h"

#include "content/TTCharacterData.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "events/DailyTaskManager.h"
#include "menus/NMenuManager.h"
#include "run/GamePlayer.h"
#include "services/PluginInterface.h"
#include "services/RewardedVideo.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

/// The bar empties and the buttons go dead a little before the offer closes, so that a late tap hits nothing else.
constexpr float TIME_TO_CHOOSE = 3;

RewardedVideo& Video() {
    return PluginInterface::AdsInstance().rewardedVideoInstance();
}

/// One gem, doubled for each resurrection bought in this run.
int PriceInGems() {
    // The count is 0 for the first offer, so the price runs 1, 2, 4, 8. A revival by video does
    // not raise it; a free one by costume or tutorial does.
    return ToInt(std::exp2(GameData::BoughtResurrectionsThisRun()));
}

}  // namespace

void MenuResurrection::Start() {
    IMenu::Start();
    Video().OnVideoWatchedRevive.Add(this, &MenuResurrection::VideoRevive);
    Video().OnVideoClosedEarlyRevive.Add(this, &MenuResurrection::OnVideoClosedEarly);
    gemsSaveMeButton->onClick.Add(this, &MenuResurrection::ButtonGemsSaveMeOnClick);
    videoSaveMeButton->onClick.Add(this, &MenuResurrection::ButtonVideoSaveMeOnClick);
    skipButton->onClick.Add(this, &MenuResurrection::ButtonAreaCancelOnClick);
}

void MenuResurrection::Show() {
    gemsSaveMeButton->interactable = true;
    videoSaveMeButton->interactable = Device::Current().IsOnline();
    IMenu::Show();
    DailyTaskManager::Instance().CheckForWordReset();

    // Set before the price and the countdown, which both depend on it. The price in turn must be
    // known before IsFreeWithCostume is asked for the label.
    m_ShowingTutorial = !gemTutorial.Value();
    tutorialParent->SetActive(m_ShowingTutorial);
    videoSaveMeButton->SetActive(!m_ShowingTutorial && Video().IsReady());
    resurrectionCost = m_ShowingTutorial ? 0 : PriceInGems();
    gemsRequiredText->SetText(m_ShowingTutorial || IsFreeWithCostume() ? "FREE" : Grouped(resurrectionCost));
    gemsRemainingText->SetText(PlayerData::Gems().ToGroupedString());
    countdownSlider->SetValue(1);

    m_Showing = true;
    m_Paused = false;
    RestartCountdown(true);
    PluginInterface::AnalyticsManager::LogPageView("menuResurrection");
}

bool MenuResurrection::IsFreeWithCostume() const {
    // A price of 1 means that nothing was bought in this run yet. The tutorial's price of 0 does
    // not match, so that offer takes the PayWithGems path.
    return resurrectionCost == 1 && TTCharacterData::Instance().ArabPrince.IsEquipped();
}

void MenuResurrection::RestartCountdown(bool resetTimer) {
    // The old countdown is stopped first, as two would both add to timeInCountdown and drain the
    // bar at double speed.
    StopRoutine(m_countdown);
    m_countdown = StartRoutine(CountdownMenu(resetTimer));
}

Routine MenuResurrection::CountdownMenu(bool resetTimer) {
    alreadyRunning = true;
    // The tutorial offer has no time limit. alreadyRunning stays true, which also keeps
    // OnApplicationFocus from starting a countdown.
    if (m_ShowingTutorial) co_return;
    if (resetTimer) timeInCountdown = 0;

    for (co_await EndOfFrame(); timeInCountdown < TIME_ALLOWED; co_await EndOfFrame()) {
        if (timeInCountdown > TIME_TO_CHOOSE) {
            gemsSaveMeButton->interactable = false;
            videoSaveMeButton->interactable = false;
        }
        if (!m_Paused && !QFMsgBox::IsShowingDialog()) {
            timeInCountdown += Time::Delta();
            // The bar is at half after 1.5 seconds and empty after 3. The last half second up to
            // TIME_ALLOWED passes with the buttons dead.
            countdownSlider->SetValue(1 - timeInCountdown / TIME_TO_CHOOSE);
        }
    }
    // Cleared before the call below, because closing the offer stops every routine, this one
    // included.
    alreadyRunning = false;
    BackButtonOnClick();
}

void MenuResurrection::OnApplicationFocus(bool focused) {
    if (focused && !alreadyRunning && m_Showing && !m_Paused) RestartCountdown(false);
}

void MenuResurrection::ButtonGemsSaveMeOnClick() {
    // A second finger on the screen voids the tap.
    if (!m_Showing || Input::Touches().size() > 1) return;
    if (IsFreeWithCostume()) {
        ReviveAsBought();
        PluginInterface::AnalyticsManager::LogEvent("Resurrection", "Free Resurrection", "Arabian Prince Ability (1)");
    } else {
        PayWithGems();
    }
}

void MenuResurrection::PayWithGems() {
    // This call also takes the gems, so it must run just once for each purchase. Too few gems end
    // the offer as a refusal does.
    if (NMenuManager::Instance().CanSpendGemAmountAndPurchase(resurrectionCost) !=
        NMenuManager::PurchaseResult::HAS_ENOUGH_GEMS) {
        BackButtonOnClick();
        return;
    }
    ReviveAsBought();
    PluginInterface::AnalyticsManager::LogEvent("Resurrection", "Resurrection Cost", std::to_string(resurrectionCost));
    // Close leaves m_ShowingTutorial alone, so it still tells here which offer was taken. Saving
    // gemTutorial makes later offers ordinary ones.
    if (m_ShowingTutorial) {
        gemTutorial.SetValue(true);
        PlayerData::SaveAll();
        m_ShowingTutorial = false;
    }
}

void MenuResurrection::ButtonVideoSaveMeOnClick() {
    if (!m_Showing) return;
    m_Paused = true;
    Video().ShowVideo(VideoType::REVIVE);
    // Stays hidden until the next Show, so an offer gives one video at most, even if that is
    // closed early.
    videoSaveMeButton->SetActive(false);
}

void MenuResurrection::VideoRevive() {
    if (m_Showing) Revive();
}

void MenuResurrection::OnVideoClosedEarly() {
    m_Paused = false;
    Log::Info("AdsFix:: Hit ClosedEarly");
    if (m_Showing) RestartCountdown(false);
}

void MenuResurrection::ReviveAsBought() {
    ++GameData::BoughtResurrectionsThisRun();
    Revive();
}

void MenuResurrection::Revive() {
    Close();
    GamePlayer::Instance().OnMenuResurrect();
    NMenuManager::Instance().PopMenu(true);
}

void MenuResurrection::OnBackButtonPressed() {
    if (CheckIfCanGoBack()) BackButtonOnClick();
}

void MenuResurrection::BackButtonOnClick() {
    // The tutorial offer cannot be declined, whether by the skip button or the back button.
    if (!m_Showing || m_ShowingTutorial) return;
    Close();
    AudioManager::Instance().PlayMenuBack();
    GamePlayer::Instance().SendToDeathMenu();
}

void MenuResurrection::Close() {
    StopAllRoutines();
    m_Showing = false;
    m_Paused = false;
}

}  // namespace tibba
