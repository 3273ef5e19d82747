#pragma once

#include "menus/IPopup.h"

namespace tibba {

/// Sells mystery-box tokens, and redeems one or ten of them.
class MenuMysteryPrize : public IPopup {
public:
    static constexpr int SERIES_LENGTH = 10;

    Ref<Button> buyButton, closeScreen, useOneGacha, useTenGacha;
    Ref<GameObject> gachaAlertOne, gachaAlertTen, unlockButtonsHolder;
    /// Stands higher while tokens are banked, to make room for the redeem buttons.
    Ref<RectTransform> mainPanel;
    Vec2 baseAnchMin{0, 0.05f}, baseAnchMax{1, 0.85f};
    Vec2 newAnchMin{0, 0.15f}, newAnchMax{1, 0.95f};

    void Present(bool forceShow) override;
    std::string ToString() const override { return "Mystery Box Prizes"; }

    void BuyTokenClick();
    void UseOneGachaOnClick();
    void UseTenGachaOnClick();
    void CloseClick() { Dismiss(); }
    void BackButtonOnClick();

protected:
    void Start() override;

private:
    void Redeem(int tokens, const std::string& analyticsName);
};

}  // namespace tibba
