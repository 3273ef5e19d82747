#pragma once

#include "core/Game.h"
#include "menus/IMenu.h"
#include "progression/AwardPanel.h"

namespace tibba {

/// The list of awards. It also brings the awards into being, a few seconds after launch, when they are switched on.
class MenuAwards : public IMenu {
public:
    Ref<AwardPanel> baseAwardPanel;
    Ref<ScrollRect> awardScroll;
    Ref<Button> backButton, playButton, charactersButton;

    void Show() override;
    void OnBackButtonPressed() override;
    static void UpdatePanel();

protected:
    void Start() override;

private:
    Routine SetUpPanels();
};

}  // namespace tibba
