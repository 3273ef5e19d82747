#pragma once

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

/// Asks whether adverts may be personalised, and finds out whether the player is somewhere that has to be asked.
class ConsentFormPopup : public IPopup {
public:
    Ref<Button> YesButton, NoButton;

    static LocalPrefsBool& hasPickedConsent();
    static LocalPrefsBool& personalisedAdsAllowed();
    /// Both are false until a region lookup of this process has succeeded.
    static bool& isInEEAOrUnknown();
    static bool& downloadedEEALocation();

    static void SetPersonalisedAdsStatus(bool areAllowed);
    void YesOnClick();
    void NoOnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine PeriodicallyTryGettingEEALocation();
};

}  // namespace tibba
