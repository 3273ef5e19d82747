#pragma once

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

/// Each video watched here doubles the coins picked up for some minutes, up to a number of times a day.
class PopupVideoDoubleCoins : public IPopup {
public:
    static constexpr const char* COME_BACK_TEXT = "Come Back Tomorrow For More!!";

    Ref<Text> descText, remainingText;
    Ref<Button> activationButton, closeButton, playButton;
    /// An Image, one for each of the day's activations.
    Template counterTemplate;
    /// An activation still to come, and one used.
    Sprite counterSprite, completedCounterSprite;
    Ref<Transform> counterHolder;
    Ref<GameObject> afterActivationPanel, sliderParent;
    Ref<Slider> timerSlider;

    /// What is left of the boost. Zero after a restart.
    TimeSpan timerTime;
    bool HasCompletedDoubleCoinsTime() const { return timerTime <= TimeSpan(); }

    void Present(bool forceShow) override;
    void ActivateButtonOnPress();
    void ActivateButtonReward();
    void PlayButtonOnClick();

protected:
    void Start() override;

private:
    void Update() override;
    void CheckDay();
    void UpdateTimer();
    void ShowCounters();
    /// The texts and buttons for a running boost, for a day that is used up, or for the offer.
    void ShowState() const;

    LocalPrefsInt timesActivated{"tempDoubleCoinsTimesActivated", 0, false};
    LocalPrefsDateTime lastCompletedDay{"tempDoubleCoinsLastActivatedDay", DateTime::Min(), false};
    LocalPrefsDateTime activationStartTime{"tempDoubleCoinsStartTime", DateTime::Min(), false};
    std::vector<Ref<Image>> counters;
    DateTime m_checkedDay;
    int maxTime = 0;  // the length of a boost, in seconds
    bool hasCompletedDay = false;
    bool isActivated = false;
};

}  // namespace tibba
