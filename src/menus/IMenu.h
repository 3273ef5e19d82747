#pragma once

#include "core/Game.h"

namespace tibba {

/// The icon beside the currency bar.
enum class IconType { None, Prizes, IAPSale, Achievements };

/// Base of every full-screen menu. The component's object stays active; only `Panel` is switched.
class IMenu : public Component {
public:
    IconType cornerButton = IconType::None;
    bool RequiresCoinsGemsShown = false;
    bool ShowPluses = true;
    bool RequiresMissionPanel = false;
    bool RequiresBanner = false;
    Ref<GameObject> Panel;
    /// A menu that has a background hides the street, which is then not drawn.
    Ref<RectTransform> backgroundImageRect;

    /// These four are called by the menu manager only.
    virtual void Show();
    virtual void Hide();
    virtual void OnBackButtonPressed() {}
    virtual void OnUpdate() {}

    virtual std::string ToString() const { return gameObject().name; }
    bool IsPanelShowing() const { return Panel->IsActive(); }

    /// Lifts the menu above the banner, or drops it to the bottom of the screen.
    void SetUpMenuForBanner();
    /// Shows or hides the banner as this menu needs it, and lays the menu out a frame later.
    Routine SetupBanner();

protected:
    void Start() override;
    /// False while a message box or the cloud-save comparison is on screen.
    bool CheckIfCanGoBack() const;

    Ref<RectTransform> panelRect;
    Ref<Animator> menuAnimator;

private:
    void SetLift(float height) const;
    void ShowTopBar() const;
    void ShowMissionPanel();
    Routine EnsureTopBar();
    Routine PlaceMissionPanel();
    Routine DeactivateAfterAnimation();

    RoutineId m_leaving = RoutineId::None;
};

}  // namespace tibba
