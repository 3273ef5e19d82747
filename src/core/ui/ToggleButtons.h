#pragma once

#include "core/Game.h"

namespace tibba {

/// An on/off row of the settings.
struct ToggleButtons {
    Ref<Toggle> toggle;
    Ref<Text> titleText;
    std::string onText, offText;
    Ref<GameObject> crossedOut;

    /// Wires the row and shows the value, without changing the toggle's own state.
    void Init(bool initialValue, std::function<void(bool)> additionalListener) const;
    void OnToggled(bool isOn) const;
};

}  // namespace tibba
