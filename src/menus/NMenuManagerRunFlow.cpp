/*
 * Leads the player from the start of a run through its end to the death menu, with at most one
 * token reward, advert or event on the way. PlayGame and RestartGame clear m_runHasEnded through
 * BeginRun; OnDeathMenuShow sets it, notes the best score and starts the routine that picks what
 * to show. The paths handled here end in ShowDeathMenu, which credits the run to missions and
 * awards once, guarded by m_runIsCredited. Pausing the application saves to the cloud, and
 * resuming refreshes the banner.
 */
#include "content/RemoteConfigData.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "events/MenuMysteryBox.h"
#include "events/RorirBearEvent.h"
#include "menus/Chrome.h"
#include "menus/MenuHouseAd.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/csTibbaRun.h"
#include "services/GameServices.h"
#include "services/QFHouseAdManager.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

constexpr float BEAR_POPUP_DELAY_SECONDS = 1.2f;
constexpr float BANNER_RESHOW_SECONDS = 0.2f;

void SaveToCloud() {
    PluginInterface::GameServicesInstance().SaveCloudData(CLOUD_SAVE_NAME);
}

// Returns true only if an advert was really requested, so callers can fall back to something else.
// It does not look at the ShowingAds setting; TryShowInterstitial checks that first.
bool ShowInterstitialIfReady() {
    InterstitialAdvert& advert = PluginInterface::AdsInstance().interstitialEndScreenInstance();
    if (!Device::Current().IsOnline() || !advert.IsInterstitialReady()) return false;
    advert.ShowIntersitial();
    return true;
}

void CreditAwards() {
    Log::Info("AdClosedCrash:: Inside Awards if");
    AwardManager::Report(AwardType::MagnetCollection, static_cast<float>(GameData::MagnetCoinsCollectedThisRun()));
    Log::Info("AdClosedCrash:: After AddProgressToAwards(Magnet)");
    // Cleared once reported, so that the same coins are not counted again with the next run.
    GameData::MagnetCoinsCollectedThisRun() = 0;
    // Only whole points count: a score of 812.7 is reported as 812.
    AwardManager::Report(AwardType::ScorePoints, std::trunc(GameData::ScoreThisRun()));
    Log::Info("AdClosedCrash:: After AddProgressToAwards(ScorePoints)");
}

}  // namespace

void NMenuManager::PlayGame() {
    BeginRun();
    csTibbaRun::Instance().StartNewGame();
    DisplayPlayMenu();
}

void NMenuManager::RestartGame() {
    BeginRun();
    csTibbaRun::Instance().RunAgain();
}

// Both ways into a run must pass through here. If m_runHasEnded stayed true, the next death would
// keep the old best score and would not be credited.
void NMenuManager::BeginRun() {
    m_runHasEnded = false;
    GameData::CalculateMultiplier();
}

void NMenuManager::EndGame() {
    csTibbaRun::Instance().EndGame();
    GameData::GameState() = GameState::MainMenu;
}

void NMenuManager::OnDeathMenuShow() {
    // Only the first call after BeginRun gets in here; repeated calls keep the noted score and
    // cannot credit the run twice. BestScore must still hold the old record at this point, or
    // CreditRun cannot see that it was beaten.
    if (!std::exchange(m_runHasEnded, true)) {
        m_bestScoreBeforeRun = PlayerData::BestScore().Value();
        m_runIsCredited = false;
    }
    StartRoutine(ShowAfterDeath());
}

Routine NMenuManager::ShowAfterDeath() {
    // A push during a transition is dropped, and nothing else would lead on from here.
    while (isTransitioning) co_await NextFrame();
    if (GameData::IsInTutorial()) {
        ShowDeathMenu();
    } else {
        ShowPromo();
    }
}

// A token reward comes before everything else. After that the order of the calls sets the
// priority, and the first one to return true stops the rest. A true result also means that the
// death menu is not opened from here.
void NMenuManager::ShowPromo() {
    if (GameData::hasGotMysteryBoxTokenThisRun()) return ShowTokenReward();
    if (TryShowInterstitial() || TryShowRorirBearEvent() || TryShowHouseAd()) return;
    Log::Info("Gacha:: ShowPromo ShowDeathMenu");
    ShowDeathMenu();
}

void NMenuManager::ShowTokenReward() {
    if (RemoteConfigData::NewGachaSystemOnOff()) {
        ++PlayerData::Gacha();
        UpdateMenuCoinDisplay();
        GameData::hasGotMysteryBoxTokenThisRun() = false;
    } else {
        menuMysteryBox->PayForSeries(1);
        DisplayMysteryBoxMenu();
        // Has to follow DisplayMysteryBoxMenu, which sets this flag to false.
        mysteryBoxAfterDeath = true;
    }
    AwardManager::Report(AwardType::CollectTokens, 1);
    // Opens the death menu once the panel is inactive. Under the new gacha system no mystery box
    // menu is opened here, so there is nothing new to wait for.
    StartRoutine(EnsureMenuIsDismissed(menuMysteryBox->Panel));
}

bool NMenuManager::TryShowInterstitial() {
    if (!PlayerData::ShowingAds().Value()) return false;
    // The first death does not have to wait for the interval. The flag is cleared only when an
    // advert is shown, so a failed attempt falls through to the timed check and keeps the
    // privilege for a later death.
    if (GameData::isFirstDeath() && ShowInterstitialIfReady()) {
        GameData::isFirstDeath() = false;
        return true;
    }
    const TimeSpan elapsed = DateTime::Now() - _timeOfLastInterstitial;
    if (elapsed.TotalSeconds() < RemoteConfigData::TimeBetweenInterstitials()) return false;
    Log::Info("Try show interstitial: {}", elapsed.ToString());
    // Stored before the advert is known to be ready, so an attempt that shows nothing also starts
    // a new interval.
    _timeOfLastInterstitial = DateTime::Now();
    return ShowInterstitialIfReady();
}

bool NMenuManager::TryShowRorirBearEvent() {
    if (!RorirBearEvent::IsEventActive()) return false;
    // After the first showing, the popup returns only when a reward is waiting to be claimed.
    if (showedRorirBearEventOnce.Value() && !popupRorirBearEvent->IsRewardReadyToClaim()) return false;
    // The routine opens the death menu itself, which is why true is returned before the popup is
    // visible.
    StartRoutine(ShowRorirBearEvent());
    return true;
}

Routine NMenuManager::ShowRorirBearEvent() {
    ShowDeathMenu();
    co_await Seconds(BEAR_POPUP_DELAY_SECONDS);
    // A quick player is already in the next run.
    if (!m_runHasEnded) co_return;
    DisplayRorirBearEventPopup();
    showedRorirBearEventOnce.SetValue(true);
}

bool NMenuManager::TryShowHouseAd() {
    if (!PlayerData::ShowingAds().Value()) return false;
    const HouseAdPtr advert = PluginInterface::HouseAdInstance().GetAdFromSlot("DeathScreenPopup");
    if (!advert || !advert->image) return false;
    DisplayHouseAdMenu();
    StartRoutine(EnsureMenuIsDismissed(menuHouseAd->Panel));
    Log::Info("Shown house ad");
    return true;
}

Routine NMenuManager::EnsureMenuIsDismissed(Ref<GameObject> menuForDismissal) {
    while (menuForDismissal->IsActiveInHierarchy()) co_await NextFrame();
    ShowDeathMenu();
}

void NMenuManager::ShowDeathMenu() {
    Log::Info("AdClosedCrash:: Start of ShowDeathMenu");
    DisplayLevelEndMenu();
    Log::Info("AdClosedCrash:: After DisplayLevelEndMenu");
    // The exchange marks the run as credited before CreditRun starts, so coming back to this menu,
    // for example from the store, adds nothing more.
    if (m_runHasEnded && !std::exchange(m_runIsCredited, true)) CreditRun();
}

void NMenuManager::CreditRun() {
    SaveToCloud();
    Log::Info("AdClosedCrash:: After SaveCloudData");
    Log::Info("AdClosedCrash:: After distance and coins vars");
    Mission::AddProgressToMissions(MissionType::GainPoints, RoundToInt(GameData::ScoreThisRun()));
    Log::Info("AdClosedCrash:: After AddProgressToMissions(GainPoints)");
    // A first record does not count, since there was nothing to beat. With an old best of 500, a
    // score of 650 advances the mission and a score of 500 does not.
    if (m_bestScoreBeforeRun > 0 && m_bestScoreBeforeRun < ToInt(GameData::ScoreThisRun())) {
        Mission::AddProgressToMissions(MissionType::SetBestScore, 1);
    }
    Log::Info("AdClosedCrash:: After AddProgressToMissions(BestScore)");
    if (RemoteConfigData::AwardsOnOff()) CreditAwards();
}

void NMenuManager::ReturnToMainOrDeathMenu() {
    if (GameData::GameState() == GameState::MainMenu) return DisplayMainMenu();
    // The store can also be reached from a paused run, which must not be taken for a finished one.
    if (GameData::GameState() == GameState::Pause && !m_runHasEnded) return DisplayPauseMenu();
    ShowDeathMenu();
}

void NMenuManager::OnApplicationPause(bool pause) {
    Log::Info("{}", BoolText(pause));
    if (pause) return SaveToCloud();
    StartRoutine(ReShowBanner());
}

Routine NMenuManager::ReShowBanner() {
    const auto wantsBanner = [this] {
        return PlayerData::ShowingAds().Value() && currentMenu && !currentPopup && currentMenu->RequiresBanner;
    };
    if (!wantsBanner()) co_return;
    Chrome::Banner().HideBanner();
    co_await Seconds(BANNER_RESHOW_SECONDS);
    // Asked again because a popup or another menu may have opened during the wait; in that case
    // the banner stays hidden.
    if (wantsBanner()) Chrome::Banner().ShowBanner();
}

}  // namespace tibba
