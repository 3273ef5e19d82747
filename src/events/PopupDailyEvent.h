#pragma once

#include "events/TTDailyEvents.h"
#include "menus/IPopup.h"

namespace tibba {

/// Announces today's weekday event, and leads to where it pays off.
class PopupDailyEvent : public IPopup {
public:
    Ref<GameObject> mondayIconsPanel, tuesdayIconsPanel, wednesdayIconsPanel, thursdayIconsPanel, fridayIconsPanel;
    Ref<GameObject> saturdayIconsPanel;  // Sunday's too
    Ref<Transform> mondayCharacterHolder, thursdayCharacterHolder;
    Ref<Text> eventNameText, subTitleText, eventDescriptionText, proceedButtonText;
    Ref<Text> timeRemainingText, timeRemainingTextMainMenu;
    Ref<Button> proceedButton, closeButton;

    void Present(bool forceShow) override;
    void Dismiss() override;
    void OnUpdate() override;

    void SetFromEventData(const TTEvent& event);
    /// Takes the place of the model shown before.
    void SpawnCharacter(const Template& model, Transform& parent, float scale);
    void ProceedButtonOnClick();
    void CancelButtonOnClick() { Dismiss(); }

protected:
    void Start() override;

private:
    void ShowIconsPanel() const;

    Ref<GameObject> characterObject;
    TTEvent m_CurrentEvent;
};

}  // namespace tibba
