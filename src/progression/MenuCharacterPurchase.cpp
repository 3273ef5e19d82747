// The costume screen's buy button: what it shows for each kind of costume, what a press does, and the countdowns.

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/QFUtility.h"
#include "events/AstrotibbaEvent.h"
#include "events/MenuMysteryBox.h"
#include "events/RorirBearEvent.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"
#include "progression/MenuActions.h"
#include "progression/MenuCharacter.h"
#include "run/csTibbaRun.h"
#include "services/PluginInterface.h"

namespace tibba {
namespace {

/// In the order of their token counters.
constexpr std::array TOKEN_COSTUMES{CharacterNames::Alien, CharacterNames::JudoGirl, CharacterNames::HotDogGuy,
                                    CharacterNames::GoKarter};

// The position found here is also the index into tokenObjects and characterAmounts, so all three
// must keep the same order. JudoGirl gives 1; a costume without tokens gives nothing.
std::optional<int> TokenIndex(const CharacterData& costume) {
    const auto found = std::ranges::find(TOKEN_COSTUMES, costume.CharacterEnum);
    if (found == TOKEN_COSTUMES.end()) return std::nullopt;
    return static_cast<int>(found - TOKEN_COSTUMES.begin());
}

// Shared by the button press and the bear gate, so both agree on when the bear cannot be had.
bool IsLockedBear(const CharacterData& costume) {
    return costume.CharacterEnum == CharacterNames::RorirBear && !costume.IsUnlocked();
}

void ShowCountdown(const Text& label, bool shown) {
    label.transform().Parent()->SetActive(shown);
}

void UpdateCountdown(Text& label, TimeSpan remaining) {
    // Hidden countdowns are not formatted. A label's parent therefore has to be shown before its
    // text is refreshed.
    if (label.gameObject().IsActiveInHierarchy()) label.SetText(QFUtility::FormattedStringFromTimespan(remaining));
}

}  // namespace

// The first match wins, so the order of the tests is the priority. An owned costume is Owned even
// on its event day, and one that is both daily and monthly counts as Today.
MenuCharacter::Availability MenuCharacter::AvailabilityOf(const CharacterData& costume) {
    if (costume.IsUnlocked()) return Availability::Owned;
    if (costume.IsCurrentlyOnDailyEvent) return Availability::Today;
    if (costume.IsMonthlyCollectable) return Availability::ThisMonth;
    if (costume.CharacterEnum == CharacterNames::Astrotibba) return Availability::SpaceEvent;
    if (costume.CharacterEnum == CharacterNames::RorirBear) return Availability::BearEvent;
    // A costume marked as needing tokens but absent from TOKEN_COSTUMES has no counter to show, so
    // it falls to Always.
    return costume.NeedsTokensToUnlock && TokenIndex(costume) ? Availability::Tokens : Availability::Always;
}

void MenuCharacter::ShowCostumeState(const CharacterData& costume) {
    const Availability availability = AvailabilityOf(costume);
    // All token pictures are hidden first, because SetCostumeCollectables turns on just the one it
    // needs and nothing else here turns the previous one off.
    for (const Ref<GameObject>& token : tokenObjects) token->SetActive(false);
    ShowTimeLimit(availability);

    // A special costume is never offered for coins here, even on its day; it ends in the "COSTUME
    // LOCKED" branch below.
    const bool isForSale =
        (availability == Availability::Today || availability == Availability::Always) && !costume.IsSpecial;
    const bool canEquip = availability == Availability::Owned && !costume.IsEquipped();
    buyButton->image->color = isForSale || canEquip ? offerColor : noOfferColor;
    if (availability == Availability::Owned) {
        canEquip ? SetCostumeAsEquippable() : SetCostumeAsEquipped();
    } else if (availability == Availability::Tokens) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a costume is only so when it has a token
        SetCostumeCollectables(*TokenIndex(costume));
    } else if (isForSale) {
        SetCostumeAsLockedNormal(costume.Price);
    } else {
        // What is left: monthly and event costumes, and special ones outside the token group.
        SetCostumeAsLockedSpecial("COSTUME LOCKED", true);
    }
}

void MenuCharacter::ShowTimeLimit(Availability availability) const {
    const bool today = availability == Availability::Today;
    const bool thisMonth = availability == Availability::ThisMonth;
    // Bear and space costumes count as limited only while their event runs. The space event lights
    // the banner but has no countdown of its own here.
    const bool bear = availability == Availability::BearEvent && RorirBearEvent::IsEventActive();
    const bool space =
        availability == Availability::SpaceEvent && NMenuManager::Instance().popupAstrotibbaEvent->IsEventActive();
    ShowCountdown(*dailyEventTimerText, today);
    ShowCountdown(*monthlyCharacterTimerText, thisMonth);
    ShowCountdown(*rorirBearTimerText, bear);
    limitedTimeBanner->SetActive(today || thisMonth || bear || space);
    // Fills the countdowns just shown straight away, so they do not carry old text until the next
    // update.
    UpdateCountdowns();
}

void MenuCharacter::SetCostumeAsEquipped() {
    ShowOwned("EQUIPPED");
}

void MenuCharacter::SetCostumeAsEquippable() {
    ShowOwned("EQUIP");
}

// An owned costume has no price, so the lock and the money group are hidden and the caption goes
// on the full-width label.
void MenuCharacter::ShowOwned(const std::string& caption) {
    lockedObj->SetActive(false);
    MoneyParent->SetActive(false);
    fullButtonText->SetActive(true);
    fullButtonText->SetText(caption);
    ResetAndStopAnimation();
}

void MenuCharacter::SetCostumeAsLockedNormal(int price) {
    SetCostumeAsLockedSpecial(Grouped(price), false);
    // Must follow the call above, which hides the coin.
    coinIconObject->SetActive(true);
}

// Despite its name, isBuy chooses the label: true writes across the whole button and hides the
// money group, false writes into the price text inside that group. Both labels are never on
// together.
void MenuCharacter::SetCostumeAsLockedSpecial(const std::string& costumeDescription, bool isBuy) {
    lockedObj->SetActive(true);
    coinIconObject->SetActive(false);
    MoneyParent->SetActive(!isBuy);
    fullButtonText->SetActive(isBuy);
    (isBuy ? fullButtonText : priceText)->SetText(costumeDescription);
    AnimateButton();
}

void MenuCharacter::SetCostumeCollectables(int costumeMysteryID) {
    tokenObjects.at(costumeMysteryID)->SetActive(true);
    // Token counters are numbered from 1 and the arrays from 0, so index 1, the judo girl, reads
    // counter 2. Holding 12 of 50 shows "12 / 50".
    const int held = PlayerData::GetCharacterTokenUnlocked(costumeMysteryID + 1);
    const int needed = NMenuManager::Instance().menuMysteryBox->characterAmounts.at(costumeMysteryID);
    SetCostumeAsLockedSpecial(fmt::format("{} / {}", held, needed), false);
}

void MenuCharacter::AnimateButton() {
    buttonShineAnimator->speed = 1;
}

void MenuCharacter::ResetAndStopAnimation() {
    buttonShineAnimator->Play("ButtonShine");
    // Speed 0 holds the shine still; AnimateButton sets it moving again by restoring the speed.
    buttonShineAnimator->speed = 0;
}

// Sorts a press by the costume's state: a locked bear ignores it, an owned costume is equipped
// unless it already is, a costume that is not special is bought, and a special one with tokens
// brings up a hint. Other special costumes give no message.
void MenuCharacter::OnBuyButtonPress() {
    CharacterData& costume = CostumeAt(CurrentSelectedOrderSkin);
    if (IsLockedBear(costume)) return;
    if (costume.IsUnlocked()) {
        if (!costume.IsEquipped()) Equip(costume);
    } else if (!costume.IsSpecial) {
        Purchase(costume);
    } else if (TokenIndex(costume)) {
        QFMsgBox::Show("Not Enough Objects", "Get More by Collecting or Buying Tokens");
    }
    SetUpMenuForBanner();
}

void MenuCharacter::Equip(const CharacterData& costume) {
    PluginInterface::AnalyticsManager::LogEvent("Costumes", "EquippedCostume", costume.Name);
    costume.SetAsSelected();
    // Describes the costume again, so the button is drawn from its new state.
    DetectCurrentSkinForCharacterSelect();
}

void MenuCharacter::Purchase(CharacterData& costume) {
    // When the coins are short this returns before anything is logged or unlocked.
    if (!MenuActions::TrySpendCoins(TTCharacterData::Instance().GetPriceForType(costume.CharacterEnum))) return;
    PluginInterface::AnalyticsManager::LogEvent("Purchase", "Character", costume.Name);
    costume.UnlockAndSelect();
    DetectCurrentSkinForCharacterSelect();
}

void MenuCharacter::OnUpdate() {
    UpdateCountdowns();
    UpdateBearGate();
}

void MenuCharacter::UpdateCountdowns() const {
    UpdateCountdown(*dailyEventTimerText, TTDailyEvents::GetTimeRemaining());
    // Worked out afresh from the clock at each update, so it needs no stored timer; two hours
    // before the cut-off it gives two hours.
    UpdateCountdown(*monthlyCharacterTimerText, csTibbaRun::Instance().monthlyCollectableCutOffDate - DateTime::Now());
    UpdateCountdown(*rorirBearTimerText, NMenuManager::Instance().popupRorirBearEvent->timeRemaining);
}

void MenuCharacter::UpdateBearGate() const {
    // "Coming soon" takes the button's place only when the bear is in the middle, still locked,
    // and its event is not running. Being tested at each update, the button returns by itself when
    // the event starts or another costume is chosen.
    const bool comingSoon = !RorirBearEvent::IsEventActive() && IsLockedBear(CostumeAt(CurrentSelectedOrderSkin));
    rorirComingSoon->SetActive(comingSoon);
    buyButton->SetActive(!comingSoon);
}

}  // namespace tibba
