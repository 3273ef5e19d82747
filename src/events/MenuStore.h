#pragma once

#include "menus/IMenu.h"

namespace tibba {

/// The store: the ways to get coins and, further down, gems.
class MenuStore : public IMenu {
public:
    /// How far down the content the gems begin, in canvas units.
    static constexpr float GEMS_POSITION = 550;

    Ref<Button> BackButton, BoostButton, FreeStuffButton;
    Ref<RectTransform> contentPanel;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "More Coins"; }

    /// Call it before pushing the screen, which then scrolls to the gems or to the top.
    void SetOpenPosition(bool openAtGemsPosition);

    void BackButtonOnClick();
    void BoostsButtonOnClick();
    void FreeStuffButtonOnClick();
    void FreeCoinsOnClick();

protected:
    void Start() override;

private:
    Routine SetContentPosition(bool openAtGemsPosition);
    Routine CheckCharactersForAwards();

    Ref<VerticalLayoutGroup> layoutGroupRef;
    RoutineId m_scrolling = RoutineId::None;
};

}  // namespace tibba
