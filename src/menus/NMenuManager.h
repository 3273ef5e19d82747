#pragma once

#include <array>
#include <list>

#include "core/Singleton.h"
#include "core/prefs/LocalPrefs.h"
#include "menus/IMenu.h"
#include "menus/IPopup.h"

namespace tibba {

class AstrotibbaEvent;
class CharacterData;
class CloudSaveTogglePopup;
class ConsentFormPopup;
class MenuAchievements;
class MenuAwards;
class MenuBoosts;
class MenuCharacter;
class MenuDailyTask;
class MenuDeath;
class MenuFreeStuff;
class MenuHouseAd;
class MenuMain;
class MenuMissions;
class MenuMysteryBox;
class MenuMysteryPrize;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuSettings;
class MenuStore;
class MenuWeeklyHunt;
class Mission;
class PopupDailyEvent;
class PopupMissedDailyTask;
class PopupNotEnoughCoins;
class PopupNotEnoughGacha;
class PopupVideoDoubleCoins;
class PopupWatchAdsForCharacter;
class RorirBearEvent;

/// Owns every screen: the stack of menus, the queue of popups, the chrome they share, spending, and the way from a
/// run's end to the end-of-run screen.
class NMenuManager : public Singleton<NMenuManager> {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD, HAS_ENOUGH_GEMS, HAS_ENOUGH_GACHA, NO_CURRENCY };

    /// One row of the mission-progress panel.
    struct MissionTabObject {
        Ref<GameObject> skipPanel, completedPanel;
        Ref<Slider> progressBarSlider;
        Ref<Text> descriptionText, costToSkipText, progressText;
        Ref<Button> skipMissionButton;

        void UpdateWithMission(const Mission& mission) const;
    };

    static constexpr float TRANSITION_DURATION = 0.5f;

    Ref<MenuMain> menuMain;
    Ref<MenuDailyTask> menuDailyTask;
    Ref<MenuCharacter> menuCharacter;
    Ref<MenuDeath> menuDeath;
    Ref<MenuStore> menuStore;
    Ref<MenuBoosts> menuBoosts;
    Ref<MenuFreeStuff> menuFreeStuff;
    Ref<MenuResurrection> menuResurrection;
    Ref<MenuSettings> menuSettings;
    Ref<MenuMysteryBox> menuMysteryBox;
    Ref<MenuMysteryPrize> menuMysteryPrize;
    Ref<MenuAchievements> menuAchievements;
    Ref<MenuWeeklyHunt> menuWeeklyHunt;
    Ref<MenuAwards> menuAwards;
    Ref<MenuPause> menuPause;
    Ref<MenuMissions> menuMissions;
    Ref<MenuHouseAd> menuHouseAd;
    Ref<MenuPlay> menuPlay;

    Ref<PopupMissedDailyTask> popupMissedDailyTask;
    Ref<PopupDailyEvent> popupDailyEvent;
    Ref<ConsentFormPopup> popupConsent;
    Ref<PopupNotEnoughCoins> popupNotEnoughCoins;
    Ref<PopupNotEnoughGacha> popupNotEnoughGacha;
    Ref<PopupWatchAdsForCharacter> popupWatchAdsForChar;
    Ref<RorirBearEvent> popupRorirBearEvent;
    Ref<AstrotibbaEvent> popupAstrotibbaEvent;
    Ref<PopupVideoDoubleCoins> popupVideoDoubleCoins;
    Ref<CloudSaveTogglePopup> popupCloudSaveToggle;

    Ref<GameObject> transitionBackground, transitionBlocker, interstitialBlocker, bannerAdIconPanel;

    // The currency bar.
    Ref<Animator> topCurrencyPanelAnimator;
    Ref<GameObject> coinsPlusButton, gemsPlusButton, gachaCurrency;
    Ref<Text> CurrentCoinsLabel, CurrentGemsLabel, CurrentGachaLabel;
    Ref<Button> PrizesButton, IAPSaleButton, AchievementsButton, CurrencyCoinButton, CurrencyGemButton;

    // The mission-progress panel.
    Ref<Animator> missionProgressPanelAnimator;
    Ref<RectTransform> missionProgressPanelRect;
    Sprite TokenPrizeImage, GemPrizeImage, CoinPrizeImage, greyChevron, greenChevron;
    std::vector<Ref<Image>> gachaChevrons;
    Ref<Image> tenMissionsPrizeImage;
    Ref<Text> tenMissionsPrizeAmountText;
    std::array<MissionTabObject, 3> MissionTabs;

    Ref<IMenu> currentMenu;
    std::vector<Ref<IMenu>> MenuStack;  // the last one is on screen
    Ref<IPopup> currentPopup;
    std::list<Ref<IPopup>> PopupQueue;  // the first one is on screen
    bool isTransitioning = false;
    bool mysteryBoxAfterDeath = false;
    bool pressedPlayAgain = false;

    /// Both are ignored during a transition.
    void PushMenu(Ref<IMenu> menu, bool instantTransition = false);
    void PopMenu(bool showNextMenu = true);
    static bool IsBackButtonDown();

    void DisplayMainMenu();
    void DisplayAchievementsMenu();
    void DisplayAwardsMenu();
    void DisplayDailyTaskMenu();
    void DisplayLevelEndMenu();
    void DisplayMissionsMenu();
    void DisplayStoreMenu();
    void DisplayPauseMenu();
    void DisplayPlayMenu();
    void DisplayBoostsMenu();
    void DisplayCharacterSelectMenu();
    /// Opens the carousel on that costume.
    void DisplayCharacterSelectMenu(const CharacterData& costume);
    void DisplayFreeStuffMenu();
    void DisplayMysteryBoxMenu();
    void DisplayWeeklyMenu();
    void DisplayHouseAdMenu();
    void OpenResurrectionMenu();

    void DisplaySettingsPopup(bool withClouds);
    void DisplayWatchAdsForCharacterPopup();
    void DisplayCloudSaveTogglePopup();
    void DisplayMysteryPrizePopup();
    void DisplayMissedDailyTaskPopup();
    void DisplayDailyEventPopup();
    void DisplayConsentForm();
    void DisplayVideoDoubleCoinsPopup();
    void DisplayRorirBearEventPopup();
    void DisplayAstrotibbaEvent();
    void DisplayNotEnoughCoinsPopup(int cost);
    void DisplayNotEnoughGachaPopup(int cost);

    // Passed on to the in-run display.
    void OnHideStartingConsumables();
    void OnResurrectionUsed();
    void UpdateCoinDisplay();
    void UpdateMultiplierDisplay();
    void SetPlayResumeCountdown();
    MenuResurrection& GetResurrectionMenu() const;

    void ShowCurrencyBar() const;
    void HideCurrencyBar() const;
    void ShowPlusButtons(bool shown) const;
    void ShowCornerButton(IconType type) const;
    void hideCornerButton() const { ShowCornerButton(IconType::None); }
    void OnCurrencyBarPressed(bool openAtGems);
    Routine HideAdIcon();

    /// Each spends the amount, or tells the player that it is short and spends nothing.
    PurchaseResult CanSpendAmountAndPurchase(int moneyVal, bool spendInMoneyMission);
    PurchaseResult CanSpendGemAmountAndPurchase(int gemVal);
    PurchaseResult CanSpendGachaAmountAndPurchase(int gachaVal);
    void UpdateMenuCoinDisplay() const;

    void UpdateAllMissionTabs();
    void UpdateGachaChevrons() const;
    void SkipMission(Mission& missionToSkip);
    void RewardTenMissions(bool afterDeath);

    void PlayGame();
    void RestartGame();
    void EndGame();
    /// A run has ended: shows whatever comes before the end-of-run screen. The first call after a run must come before
    /// the run is banked.
    void OnDeathMenuShow();
    /// Brings up the end-of-run screen. The run is credited to missions and awards the first time only.
    void ShowDeathMenu();
    /// Leaves a screen that is reached both from the main menu and from the end-of-run screen.
    void ReturnToMainOrDeathMenu();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    void Update() override;
    static void UpdateMenu(Ref<IMenu> menu);
    static void UpdatePopup(Ref<IPopup> popup);
    void UpdateBackButton();
    Routine DebounceBackButton();
    void BeginTransition(const IMenu& next);
    Routine FinishPush(Ref<IMenu> menu, bool instantTransition);
    Routine FinishPop(bool showNextMenu);
    void HideTransition() const;
    void ShowMenu(IMenu& menu);
    void SetupCornerButtons();

    void FinishMissionOnClick(std::size_t row);
    void FinishPurchase() const;

    void BeginRun();
    Routine ShowAfterDeath();
    void ShowPromo();
    void ShowTokenReward();
    bool TryShowInterstitial();
    bool TryShowRorirBearEvent();
    bool TryShowHouseAd();
    Routine ShowRorirBearEvent();
    Routine EnsureMenuIsDismissed(Ref<GameObject> menuForDismissal);
    void CreditRun();
    Routine ReShowBanner();

    bool hasJustPressedBack = false;
    DateTime _timeOfLastInterstitial;
    LocalPrefsBool showedRorirBearEventOnce{"showedRorirBearEventOnce", false, true};
    int m_bestScoreBeforeRun = 0;
    bool m_runHasEnded = false;
    bool m_runIsCredited = false;
};

}  // namespace tibba
