/*
 * Keeps a row's title and its crossed-out mark in step with the toggle.
 */
#include "core/ui/ToggleButtons.h"

namespace tibba {

void ToggleButtons::Init(bool initialValue, std::function<void(bool)> additionalListener) const {
    // The listener holds a copy of the row, so later changes to this struct's texts do not reach
    // it.
    toggle->onValueChanged.Add([row = *this](bool isOn) { row.OnToggled(isOn); });
    if (additionalListener) toggle->onValueChanged.Add(std::move(additionalListener));
    OnToggled(initialValue);
}

void ToggleButtons::OnToggled(bool isOn) const {
    crossedOut->SetActive(!isOn);
    titleText->SetText(isOn ? onText : offText);
}

}  // namespace tibba
