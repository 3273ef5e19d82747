#pragma once

#include "menus/IPopup.h"

namespace tibba {

/// Says how many coins a purchase lacked.
class PopupNotEnoughCoins : public IPopup {
public:
    Ref<Text> needAmountText;
    Ref<Button> closeButton;

    int purchaseCost = 0;
    /// Run once when the popup closes, by its button or by the back key: a paused run may be waiting for it.
    Event<> FinalCloseAction;

    void SetCoinAmount(int amount) { purchaseCost = amount; }
    void Present(bool forceShow) override;
    void Dismiss() override;
    void CloseOnClick() { DismissWithFinalAction(); }
    void DismissWithFinalAction();

protected:
    void Start() override;
};

}  // namespace tibba
