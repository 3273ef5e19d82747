#pragma once

#include "core/Game.h"
#include "menus/IMenu.h"

namespace tibba {

/// The missions completed so far and the multiplier they have earned, above the shared mission panel.
class MenuMissions : public IMenu {
public:
    Ref<Button> BackButton, TasksButton, WeeklyButton;
    Ref<Text> missionsCompletedText, multiplierText;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Missions"; }

    void UpdateAllMissionTabs() const;

protected:
    void Start() override;
};

}  // namespace tibba
