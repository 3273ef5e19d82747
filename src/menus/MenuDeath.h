#pragma once

#include "menus/IMenu.h"

namespace tibba {

/// The end-of-run screen: counts the run up beside the hero and offers to double its coins. It is shown again for the
/// same run whenever the player comes back from a screen opened from it.
class MenuDeath : public IMenu {
public:
    Ref<Text> scoreText, distanceText, coinsText, scoreMultiplierText, doubleUpExtraCoinsText;
    Ref<Button> homeButton, boostsButton, nextButton, missionsButton, doubleItUpAdButton;
    /// Shown by the rewarded video while it loads.
    Ref<GameObject> loadingAdButton;
    Ref<Transform> characterParent;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Level End"; }

    /// Sets the double-coins button's caption, and whether it can be pressed.
    void SetCanWatchAdForDoubleCoins() const;
    /// True when the player could be asked for a rating; the question itself comes the second time.
    bool ShowRateMe();

protected:
    void Start() override;

private:
    void NextButtonOnClick();
    void HomeButtonOnClick();
    void BoostsButtonOnClick();
    void MissionsButtonOnClick();
    bool PrepareToLeave();
    void DoubleRewardsVideoClick();
    void OnVideoGivenReward();

    void ShowCharacter();
    void ShowNewRun();
    void ShowFinalValues();
    Routine TallyScores();
    Routine TallyText(int target, Ref<Text> label, int start, std::string suffix, bool skippable = true);
    void SkipAnimatedShow();
    Routine WaitToRewardTenMissions();

    Ref<GameObject> characterObject;
    int advertShowTimes = 0;
    bool hasWatchedDoubleItUpAdThisRun = false;
    bool isTallyingScores = false;
};

}  // namespace tibba
