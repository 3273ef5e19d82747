#pragma once

#include "menus/IMenu.h"

namespace tibba {

/// A paused run: resume, settings or home, with the progress of the day's word.
class MenuPause : public IMenu {
public:
    Ref<Button> resumeButton, settingsButton, homeButton;
    Ref<GameObject> wordHolder, rewardsPanel, returnTomorrowObject;
    Ref<Text> wholeWordText, collectedLettersText, wordGemRewardText, wordCoinRewardText;
    /// The highlight on the settings button, which is off while the settings are open.
    Ref<GameObject> gachaShine;

    void Show() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Pause"; }

    void ResumeButtonOnClick();
    void SettingsOnClick();
    void HomeButtonOnClick();

protected:
    void Start() override;

private:
    void ShowDailyWord() const;
};

}  // namespace tibba
