// The three consumables that the in-run display offers at the start of a run.

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "events/PopupNotEnoughCoins.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "run/GamePlayer.h"

namespace tibba {
namespace {

// The limit itself is excluded: at 29 metres the buttons are still offered, at 30 they are not.
constexpr int OFFERED_BELOW_METRES = 30;

}  // namespace

using ButtonMode = MenuPlay::BoostButton::ButtonMode;

// Ties one button to its stock, its permanent unlock, its price and its effect, so that the three
// consumables share the same offer, press and purchase code. It holds references to the button and
// the saved values, and is built afresh for each offer or press.
struct MenuPlay::Consumable {
    std::string_view name;
    BoostButton& button;
    LocalPrefsInt& owned;
    const LocalPrefsInt& permanent;
    int price;
    void (MenuPlay::*use)();

    /// Shows the button if the player has one to use, or coins to spare for one.
    void Offer() const {
        // The permanent unlock is tested first, so a player who has it keeps any stock untouched.
        if (permanent == 1) {
            button.SetMode(ButtonMode::Perma, 0, 0);
        } else if (owned > 0) {
            button.SetMode(ButtonMode::Use, 0, owned.Value());
        } else {
            button.SetMode(ButtonMode::Buy, price, 0);
        }
        // Reads the mode that SetMode has just stored, so it must come last. The comparison is
        // strict: at a price of 500, a player with exactly 500 coins sees no button, and one with
        // 501 does.
        button.mainPanel->SetActive(button.buttonMode != ButtonMode::Buy || PlayerData::Coins() > price);
    }
};

// Turns every face off before turning one on, so a button that changes mode never shows two.
// INVALID leaves all three off.
void MenuPlay::BoostButton::SetMode(ButtonMode newButtonMode, int coinCost, int ownedAmount) {
    buttonMode = newButtonMode;
    DeactivateAllPanels();
    switch (buttonMode) {
        case ButtonMode::Perma:
            permaPanel->SetActive(true);
            break;
        case ButtonMode::Buy:
            coinCostText->SetText(Grouped(coinCost));
            buyPanel->SetActive(true);
            break;
        case ButtonMode::Use:
            ownedAmountText->SetText(Grouped(ownedAmount));
            usePanel->SetActive(true);
            break;
        case ButtonMode::INVALID:
            break;
    }
}

void MenuPlay::BoostButton::DeactivateAllPanels() const {
    for (const auto& face : {permaPanel, buyPanel, usePanel}) face->SetActive(false);
}

MenuPlay::Consumable MenuPlay::Boost() {
    return {.name = "Boost",
            .button = boostButton,
            .owned = PlayerData::Boost(),
            .permanent = PlayerData::PermaBoost(),
            .price = PlayerData::BoostPrice,
            .use = &MenuPlay::UseBoost};
}

MenuPlay::Consumable MenuPlay::SuperBoost() {
    return {.name = "Super Boost",
            .button = superBoostButton,
            .owned = PlayerData::SuperBoost(),
            .permanent = PlayerData::PermaSuperBoost(),
            .price = PlayerData::SuperBoostPrice,
            .use = &MenuPlay::UseSuperBoost};
}

MenuPlay::Consumable MenuPlay::SuperResurrection() {
    return {.name = "Super Resurrection",
            .button = superResurrectionButton,
            .owned = PlayerData::SuperResurrection(),
            .permanent = PlayerData::PermaResurrection(),
            .price = PlayerData::SuperResurrectionPrice,
            .use = &MenuPlay::UseSuperResurrection};
}

Routine MenuPlay::OfferStartingConsumables() {
    // Hidden before any early return, so that resuming a run beyond the limit or in the tutorial
    // leaves no button behind.
    HideStartingConsumables();
    if (GameData::DistanceThisRun() >= OFFERED_BELOW_METRES) co_return;
    while (GameData::IsCameraInCutscene() || GameData::IsCutscenePlaying()) co_await NextFrame();
    // Checked after the wait, so that it goes by the state at the end of the cutscene.
    if (GameData::IsInTutorial()) co_return;
    for (const Consumable& consumable : {Boost(), SuperBoost(), SuperResurrection()}) consumable.Offer();
}

void MenuPlay::HideStartingConsumables() const {
    for (const BoostButton* button : {&boostButton, &superBoostButton, &superResurrectionButton}) {
        button->mainPanel->SetActive(false);
    }
}

void MenuPlay::BoostButtonOnClick() {
    OnConsumablePressed(Boost());
}

void MenuPlay::SuperBoostButtonOnClick() {
    OnConsumablePressed(SuperBoost());
}

void MenuPlay::SuperResurrectionButtonOnClick() {
    OnConsumablePressed(SuperResurrection());
}

void MenuPlay::OnConsumablePressed(const Consumable& consumable) {
    if (GameData::IsInTutorial()) return;
    switch (consumable.button.buttonMode) {
        case ButtonMode::Use:
            // The mode dates from when the button was offered, so the permanent unlock is read
            // again before one is taken from the stock. The case then falls through to the same
            // use as a permanent item.
            if (consumable.permanent == 0) --consumable.owned;
            [[fallthrough]];
        case ButtonMode::Perma:
            (this->*consumable.use)();
            break;
        case ButtonMode::Buy:
            AskToBuy(consumable);
            break;
        case ButtonMode::INVALID:
            break;
    }
}

void MenuPlay::AskToBuy(const Consumable& consumable) {
    // A death goes on while the run is paused, and the countdown would then restart a run that has ended.
    if (GameData::GameState() != GameState::Playing || GamePlayer::Instance().IsDead) return;

    // From here each answer has to lead back to Playing: a refusal goes straight to the countdown,
    // and a purchase gets there through Buy.
    GameData::GameState() = GameState::Pause;
    // The price and the effect are copied because the Consumable is a temporary of the click
    // handler and may be gone by the time the player answers.
    const auto onAnswer = [this, price = consumable.price, use = consumable.use](QFMsgBoxResponse answer) {
        if (answer == QFMsgBoxResponse::YES) {
            Buy(price, std::bind_front(use, this));
        } else {
            StartRoutine(WaitForPauseResume());
        }
    };
    QFMsgBox::Show(fmt::format("Buy {}", consumable.name),
                   fmt::format("Do you want to get 1 {} for {} Coins?", consumable.name, consumable.price),
                   QFMsgBoxType::YES_NO, onAnswer);
}

// A bought item is used at once and never enters the stock: its effect is handed to the countdown,
// which runs it when play resumes. If the coins do not suffice, the effect is dropped, and closing
// the popup asks for the countdown instead, so the run is not left paused.
void MenuPlay::Buy(int price, std::function<void()> use) {
    NMenuManager& menus = NMenuManager::Instance();
    if (menus.CanSpendAmountAndPurchase(price, true) == NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) {
        StartRoutine(WaitForPauseResume(std::move(use)));
    } else {
        menus.popupNotEnoughCoins->FinalCloseAction.Add(&menus, &NMenuManager::SetPlayResumeCountdown);
    }
}

void MenuPlay::UseBoost() {
    StartBoost(GameData::IsBoosting(), PlayerData::BoostDistance());
}

void MenuPlay::UseSuperBoost() {
    StartBoost(GameData::IsSuperBoosting(), PlayerData::SuperBoostDistance());
}

// The flag is a reference into GameData, which lets both boosts share this body; the distance is
// used here only for the award report.
void MenuPlay::StartBoost(bool& boostFlag, int distance) {
    Mission::AddProgressToMissions(MissionType::Boost, 1);
    AwardManager::Report(AwardType::BoostDistance, static_cast<float>(distance));
    boostFlag = true;
    GamePlayer::Instance().SetPlayerAsPowered();
    // Both buttons go, whichever boost was started, so a second one cannot be pressed on top of
    // it. The resurrection button is left alone.
    boostButton.mainPanel->SetActive(false);
    superBoostButton.mainPanel->SetActive(false);
}

void MenuPlay::UseSuperResurrection() {
    Mission::AddProgressToMissions(MissionType::ResurrectionsWithoutUse, 1);
    AwardManager::Report(AwardType::SuperResurrection, 1);
    GamePlayer::Instance().ActivateSuperResurrection(true);
    superResurrectionButton.mainPanel->SetActive(false);
}

}  // namespace tibba
