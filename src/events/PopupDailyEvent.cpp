/*
 * Presents the current daily event and takes the player to the place it concerns. Present hands
 * the event to SetFromEventData, which keeps a copy, fills the texts, picks the icon panel and,
 * for the two costume events, spawns a model. The proceed button later acts on that kept copy, so
 * it follows the event on display even if the current one has changed since. The model belongs to
 * the popup and is destroyed on dismissal or when another replaces it.
 */
#include "events/PopupDailyEvent.h"

#include "content/TTCharacterData.h"
#include "core/QFUtility.h"
#include "events/Costumes.h"
#include "events/MenuStore.h"
#include "menus/NMenuManager.h"
#include "progression/MenuCharacter.h"

namespace tibba {
namespace {

using enum TTEventType;

// HasGender is tested first, as IsMale alone would call a costume without a gender "Her".
std::string GetCostumeText(const CharacterData& costume) {
    if (!costume.HasGender) return "Get Them Now!";
    return costume.IsMale ? "Get Him Now!" : "Get Her Now!";
}

// The wording has to agree with the branches of ProceedButtonOnClick: an unlocked costume is
// equipped there, so the text here depends on the lock as well as on the event's type.
std::string ProceedText(TTEventType type, const CharacterData& costume) {
    switch (type) {
        case CharacterMultiplierOffset:
            return costume.IsUnlocked() ? "Equip & Run!" : GetCostumeText(costume);
        case DoubleGachaCharacterTokens:
            return "Get Tokens!";
        case JackpotChanceIncrease:
            return "Get It Now!";
        case PastCharacterPurchase:
            return costume.IsUnlocked() ? "Equip!" : GetCostumeText(costume);
        case IncreaseGachaTokenChance:
            return "Get Running!";
        case IAPSale:
            return "Go To Sale!";
    }
    return {};
}

}  // namespace

void PopupDailyEvent::Start() {
    IPopup::Start();
    proceedButton->onClick.Add(this, &PopupDailyEvent::ProceedButtonOnClick);
    closeButton->onClick.Add(this, &PopupDailyEvent::CancelButtonOnClick);
}

void PopupDailyEvent::Present(bool forceShow) {
    IPopup::Present(forceShow);
    if (const TTEvent* event = TTDailyEvents::Instance().CurrentEvent()) {
        SetFromEventData(*event);
    } else {
        Log::Info("No current event to display");
    }
}

void PopupDailyEvent::Dismiss() {
    if (!CheckIfCanDismiss()) return;
    IPopup::Dismiss();
    // Clears the reference as it destroys the model, so that the next SpawnCharacter does not try
    // to destroy the same object again.
    Destroy(std::exchange(characterObject, nullptr));
}

// There is no check that the popup is showing, because the same countdown also feeds a label on
// the main menu.
void PopupDailyEvent::OnUpdate() {
    const std::string text = QFUtility::FormattedStringFromTimespan(TTDailyEvents::GetTimeRemaining());
    timeRemainingText->SetText(text);
    timeRemainingTextMainMenu->SetText(text);
}

void PopupDailyEvent::SetFromEventData(const TTEvent& event) {
    // Must come before ShowIconsPanel, which reads the type from this member and not from the
    // parameter.
    m_CurrentEvent = event;
    ShowIconsPanel();
    eventNameText->SetText(ToUpper(event.Name));
    subTitleText->SetText(ToUpper(event.Subtitle));
    eventDescriptionText->SetText(event.Desc);

    const CharacterData& costume = TTCharacterData::Instance().GetDataForID(event.ID);
    proceedButtonText->SetText(ProceedText(event.Type, costume));
    // The other event types have no model, and their icon panel alone illustrates them.
    if (event.Type == CharacterMultiplierOffset || event.Type == PastCharacterPurchase) {
        Transform& holder = event.Type == PastCharacterPurchase ? *thursdayCharacterHolder : *mondayCharacterHolder;
        SpawnCharacter(costume.characterTemplate, holder, costume.selectMenuScaleMultiplier);
    }
}

void PopupDailyEvent::ShowIconsPanel() const {
    // Every panel is set on each call, so the one left on by an earlier event goes off, and at
    // most one stays visible.
    const TTEventType type = m_CurrentEvent.Type;
    mondayIconsPanel->SetActive(type == CharacterMultiplierOffset);
    tuesdayIconsPanel->SetActive(type == DoubleGachaCharacterTokens);
    wednesdayIconsPanel->SetActive(type == JackpotChanceIncrease);
    thursdayIconsPanel->SetActive(type == PastCharacterPurchase);
    fridayIconsPanel->SetActive(type == IncreaseGachaTokenChance);
    saturdayIconsPanel->SetActive(type == IAPSale);
}

void PopupDailyEvent::SpawnCharacter(const Template& model, Transform& parent, float scale) {
    // Presenting twice without a dismissal in between would otherwise leave two models standing in
    // the popup.
    Destroy(characterObject);
    characterObject = SpawnOfferModel(model, parent, scale);
}

void PopupDailyEvent::ProceedButtonOnClick() {
    NMenuManager& menus = NMenuManager::Instance();
    const CharacterData& costume = TTCharacterData::Instance().GetDataForID(m_CurrentEvent.ID);
    if (m_CurrentEvent.Type == PastCharacterPurchase && !costume.IsUnlocked()) return;

    // Closes the popup before a menu, another popup or a run opens in its place.
    Dismiss();
    switch (m_CurrentEvent.Type) {
        case CharacterMultiplierOffset:
        case PastCharacterPurchase:
            // A locked costume leads to the character menu. An unlocked one is selected first, so
            // that the run started next already uses it.
            if (!costume.IsUnlocked()) return menus.PushMenu(menus.menuCharacter);
            costume.SetAsSelected();
            return menus.PlayGame();
        case DoubleGachaCharacterTokens:
        case JackpotChanceIncrease:
            return menus.DisplayMysteryPrizePopup();
        case IncreaseGachaTokenChance:
            return menus.PlayGame();
        case IAPSale:
            return menus.PushMenu(menus.menuStore);
    }
}

}  // namespace tibba
