#pragma once

#include "menus/IPopup.h"

namespace tibba {

/// Sells the tokens that a refused action lacked. The player then asks for that action again.
class PopupNotEnoughGacha : public IPopup {
public:
    Ref<Button> buyButton, closeButton;
    Ref<Text> mainText, amountText, priceText;

    /// The tokens that the action needs in all.
    int PurchaseCost() const { return m_purchaseCost; }
    void SetPurchaseCost(int tokens) { m_purchaseCost = tokens; }
    static int GetCostOfNeededTokens(int tokensNeeded);

    void Present(bool forceShow) override;
    void BuyButtonOnClick();

protected:
    void Start() override;

private:
    int m_purchaseCost = 0;
    int amountNeeded = 0;
};

}  // namespace tibba
