#pragma once

#include "menus/IPopup.h"

namespace tibba {

/// Switches cloud saving off, or opens the comparison on the way to switching it on.
class CloudSaveTogglePopup : public IPopup {
public:
    Ref<Button> enableButton, TermsButton, closeButton;
    Sprite enabledSprite, disabledSprite;
    Ref<Text> buttonText;

    void Present(bool forceShow) override;
    void enableButtonOnClick();
    void ToSButtonOnClick();

protected:
    void Start() override;

private:
    void ShowState() const;
};

/// Offers to compare the device's progress with the cloud's.
class PopupCloudSaves : public IPopup {
public:
    Ref<Button> closeButton, syncButton;

    void ClosePopupOnClick() { Dismiss(); }
    void SyncOnClick();

protected:
    void Start() override;
};

}  // namespace tibba
