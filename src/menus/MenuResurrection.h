#pragma once

#include "core/prefs/LocalPrefs.h"
#include "menus/IMenu.h"

namespace tibba {

/// Offers to bring the hero back after a fatal hit, for gems or a video. A player's first offer is a guided, free one
/// that can be neither skipped nor missed.
class MenuResurrection : public IMenu {
public:
    /// Seconds until the offer closes by itself.
    static constexpr float TIME_ALLOWED = 3.5f;

    Ref<Text> gemsRequiredText, gemsRemainingText;
    Ref<Slider> countdownSlider;
    Ref<Button> gemsSaveMeButton, videoSaveMeButton, skipButton;
    Ref<GameObject> tutorialParent;

    void Show() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Resurrection"; }

    /// An offer is decided once: all of these do nothing afterwards.
    void ButtonGemsSaveMeOnClick();
    void ButtonVideoSaveMeOnClick();
    void VideoRevive();
    void BackButtonOnClick();
    void ButtonAreaCancelOnClick() { BackButtonOnClick(); }

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool IsFreeWithCostume() const;
    void PayWithGems();
    void OnVideoClosedEarly();
    void ReviveAsBought();
    void Revive();
    void Close();
    void RestartCountdown(bool resetTimer);
    Routine CountdownMenu(bool resetTimer);

    bool m_Showing = false;  // open and undecided
    bool m_Paused = false;   // a video is playing
    bool m_ShowingTutorial = false;
    bool alreadyRunning = false;
    int resurrectionCost = 1;
    LocalPrefsBool gemTutorial{"GemTutorial", false, true};
    float timeInCountdown = 0;
    RoutineId m_countdown = RoutineId::None;
};

}  // namespace tibba
