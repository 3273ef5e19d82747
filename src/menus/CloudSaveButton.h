#pragma once

#include "core/Game.h"

namespace tibba {

/// The settings popup's cloud-save switch. It must not move after Init.
class CloudSaveButton {
public:
    bool isOn = false;
    /// The whole row.
    Ref<GameObject> wholePanel;
    Ref<GameObject> onState;
    Ref<Button> onStateButton;
    Ref<GameObject> offState;
    Ref<Button> offStateButton;

    void Init();
    /// Shows whether cloud saving is on.
    void SetButtons() const;
    void ChangeState(bool newOn);
};

}  // namespace tibba
