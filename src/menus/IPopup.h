#pragma once

#include "core/Game.h"

namespace tibba {

/// Base of every popup. The component's object stays active; only `panel` is switched.
class IPopup : public Component {
public:
    Ref<GameObject> panel;
    bool showCurrencyBar = false;
    bool keepBannerOpen = false;

    /// Waits behind the popups already queued or, when forced, shows over them. A popup is queued at most once.
    /// An override runs again, forced, when the popup's turn comes.
    virtual void Present(bool forceShow);
    /// Does nothing while CheckIfCanDismiss is false, or when the popup is not queued.
    virtual void Dismiss();
    /// Called each frame on the popup at the head of the queue.
    virtual void OnUpdate() {}

    virtual std::string ToString() const { return gameObject().name; }
    /// On screen or waiting for its turn.
    bool IsQueued() const;

protected:
    void Awake() override;
    void Start() override;
    /// False while a message box or the cloud-save comparison is on screen.
    bool CheckIfCanDismiss() const;

    Ref<Animator> popupAnimator;
    bool wasForced = false;

private:
    void TakeOffScreen();
    void RememberChrome();
    void ShowChrome();
    void RestoreChrome();
    Routine DeactivateAfterAnimation();

    bool lastMenuHadBanner = false;
    bool lastMenuHadCurrencyBar = false;
    bool lastMenuHadPluses = false;
    bool m_isOnScreen = false;  // and not on its way out
    RoutineId m_leaving = RoutineId::None;
};

}  // namespace tibba
