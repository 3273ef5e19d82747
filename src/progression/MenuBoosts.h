#pragma once

#include "core/Game.h"
#include "menus/IMenu.h"

namespace tibba {

class PanelExpand;

namespace shop {
struct Upgrade;
struct Item;
struct TokenPack;
}  // namespace shop

/// The shop where coins buy power-up upgrades, items and mystery-box tokens. What it sells is in ShopCatalogue.h.
class MenuBoosts : public IMenu {
public:
    /// One row of the shop.
    struct StoreProduct {
        Ref<Button> buyButton;
        Ref<Text> descriptionText, quantityText;
        std::vector<Ref<Text>> priceTexts;
        Ref<GameObject> canAffordAlert, notFullyUpgraded, fullyUpgraded;
        /// Upgrades only. The second child of each of its children is a level box.
        Ref<GameObject> upgradeBarParent;
        std::vector<Ref<GameObject>> upgradeBarBoxes;
        Ref<PanelExpand> panelExpand;  // may be none

        void SetComponents();
        void SetAlertIcon(int price) const;
        void SetPrice(int price) const;
        void SetLevel(int level) const;
        void SetTextAsFullyUpgraded() const;
        void SetTextAsUpgrade() const;
    };

    StoreProduct MysteryBoxConsumable, DoubleJumpConsumable, ResurrectionConsumable, SuperResurrectionConsumable,
        BoostConsumable, SuperBoostConsumable, PermaDoubleJumpConsumable, PermaBoostConsumable,
        PermaSuperBoostConsumable, MysteryBoxMoreConsumable;
    StoreProduct SlowTimeUpgrade, SprintUpgrade, InvincibilityUpgrade, CoinMultiplierUpgrade, MagnetUpgrade,
        MultiCoinUpgrade;
    Ref<Button> backButton, freeStuffButton, storeButton;
    Ref<GameObject> storeAlert;
    std::vector<Ref<Button>> mysteryBoxViewMoreButtons;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Store"; }

    void UpdateCanAffordAlerts() const;
    void UpdatePrices() const;
    /// Some platform achievements depend on the upgrade levels.
    static void CheckForStoreBasedAchievements();

protected:
    void Start() override;

private:
    void WireRows();
    void UpdateProduct(const shop::Upgrade& upgrade) const;
    void Buy(const shop::Upgrade& upgrade) const;
    void Buy(const shop::Item& item) const;
    void Buy(const shop::TokenPack& pack) const;
    void CountShowing();

    int timesOpened = 0;
};

}  // namespace tibba
