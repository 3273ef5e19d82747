#pragma once

#include <array>
#include <functional>

#include "menus/IMenu.h"

namespace tibba {

class PanelSlider;

/// The display over a run: its counters, the consumables offered at the start, the tutorial and the resume countdown.
class MenuPlay : public IMenu {
public:
    /// A consumable's button, which shows one of three faces.
    struct BoostButton {
        enum class ButtonMode { INVALID, Perma, Use, Buy };

        Ref<Button> button;
        Ref<GameObject> permaPanel, buyPanel, usePanel;
        /// The whole button.
        Ref<GameObject> mainPanel;
        Ref<Text> coinCostText, ownedAmountText;
        ButtonMode buttonMode = ButtonMode::INVALID;

        void SetMode(ButtonMode newButtonMode, int coinCost, int ownedAmount);
        void DeactivateAllPanels() const;
    };

    BoostButton boostButton, superBoostButton, superResurrectionButton;
    Ref<Text> scoreText, scoreMultiplierText, multiplierBarText, coinText, resurrectionText;
    Ref<Text> distanceText, robotsBashedText, collectableText, tempDoubleCoinsTimeText;
    Ref<Text> resumeCountdownText;
    Ref<RectTransform> resumeCountdownTextRect;
    Ref<GameObject> resumePanel, resurrectionPanel, collectableHolder;
    Ref<Image> collectableTokenImage;
    Ref<Animator> collectableTokenAnimator;
    Ref<Button> pauseButton, missionsButton;
    Ref<Slider> multiplierBarSlider;
    Ref<PanelSlider> distancePanelSlider, robotPanelSlider, collectablePanelSlider, tempDoubleCoinsPanelSlider;

    Ref<CanvasGroup> jumpTutorialPanel, slideTutorialPanel, turnCornersTutorialPanel, avoidStreetsTutorialPanel;
    Ref<CanvasGroup> bashEnemyTutorialPanel, collectCoinsTutorialPanel;
    /// Points up until it is turned.
    Ref<RectTransform> justArrowTutorialRect;
    Template tutorialMarkerTemplate;
    /// Marks the safe side of the street in the lean lessons.
    Ref<Transform> tutorialMarker;

    bool Showing = false;

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Play"; }

    /// Does nothing unless the hero is alive and running.
    void PauseButtonOnClick();
    /// Counts "3", "2", "1", lets the run go on, and then runs `finalAction` if there is one.
    Routine WaitForPauseResume(std::function<void()> finalAction = {});

    void UpdateCoinDisplay() const;
    void UpdateMultiplierDisplay() const;
    void UpdateMultiplierBar() const;
    void UpdateResurrectionDisplay() const;
    void CollectMonthlyToken();

    void HideStartingConsumables() const;
    void DisablePowerup() const { HideStartingConsumables(); }
    void BoostButtonOnClick();
    void SuperBoostButtonOnClick();
    void SuperResurrectionButtonOnClick();
    void UseBoost();
    void UseSuperBoost();
    void UseSuperResurrection();

    /// Clears the prompts, stops every routine of the display and, in the tutorial, starts the lessons afresh.
    void LoadTutorialSprites();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Consumable;
    enum class Gesture { SwipeUp = 1, SwipeRight, SwipeDown, SwipeLeft, LeanRight, LeanLeft };
    enum class Lean { Left = 1, Right };
    static constexpr std::array GESTURES{Gesture::SwipeUp,   Gesture::SwipeRight, Gesture::SwipeDown,
                                         Gesture::SwipeLeft, Gesture::LeanRight,  Gesture::LeanLeft};

    void ShowTutorialLockedControls(bool unlocked) const;
    void ResetSlidingPanels();
    void UpdateDistanceBanner();
    void UpdateRobotPanel();
    void UpdateDoubleCoinsTime() const;
    Routine ShowDistanceASync(int distance);
    Routine ShowRobotPanel();
    Routine CountMonthlyToken();
    Routine FadeNumber();
    Routine ScaleNumber();

    Consumable Boost();
    Consumable SuperBoost();
    Consumable SuperResurrection();
    Routine OfferStartingConsumables();
    void OnConsumablePressed(const Consumable& consumable);
    void AskToBuy(const Consumable& consumable);
    void Buy(int price, std::function<void()> use);
    void StartBoost(bool& boostFlag, int distance);

    void StartLessons();
    bool IsLessonDue(int metres) const;
    Routine ShowTutorialText(Ref<CanvasGroup> panel, int metres, float seconds);
    Routine SlowDownTime(int cells, Gesture gesture);
    Routine ShowArrow(Ref<RectTransform> arrow, int metres, Vec2 from, Vec2 to, float rotation);
    Routine EnableLean(int cells, Lean direction);
    Routine ShowLeanMarker(int cells, bool isLeft);
    Routine EnableAllMovement(int cells);
    static bool& Permission(Gesture gesture);
    static void AllowAllGestures(bool allowed);
    static bool IsAnyGestureAllowed();

    bool m_DistanceShown = false;
    bool m_ChavPanelShowing = false;
    int chavsBashed = 0;
    /// Where the last lesson that the player has passed was given.
    int m_lastLessonMetres = 0;
};

}  // namespace tibba
