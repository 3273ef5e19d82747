#pragma once

#include "menus/IPopup.h"

namespace tibba {

/// Offers to keep the daily word's streak, for gems or a video, after a missed day.
class PopupMissedDailyTask : public IPopup {
public:
    Ref<Text> dayNumberText, timeRemainingText, gemCostText;
    Ref<Button> continueWithGemsButton, continueWithVideoButton, closeButton;
    int gemCost = 5;

    void Present(bool forceShow) override;
    void SetTimeRemaining(std::string text) const { timeRemainingText->SetText(std::move(text)); }

    void ContinueWithGemsOnClick();
    void ContinueWithVideoOnClick();
    /// Gives the streak up.
    void ClosePopupOnClick();

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace tibba
