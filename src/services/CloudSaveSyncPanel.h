#pragma once

#include "core/Singleton.h"

namespace tibba {

/// Lays the device's progress beside the cloud's when they disagree, and lets the player choose.
class CloudSaveSyncPanel : public Singleton<CloudSaveSyncPanel> {
public:
    /// The whole panel. While it is active the back button is refused.
    Ref<GameObject> mainPanel;
    Ref<GameObject> loadingPanel, dataPanel;
    Ref<Button> keepLocalButton, loadCloudButton;
    Ref<Text> localCoinsText, localGemsText, localSelectedSkinNameText, localTimePlayedText;
    Ref<Text> cloudCoinsText, cloudGemsText, cloudSelectedSkinNameText, cloudTimePlayedText;
    Ref<Image> localSelectedSkinIcon, cloudSelectedSkinIcon;
    float maxLoadingTimeAllowed = 10;

    bool IsShowing() const { return mainPanel && mainPanel->IsActiveInHierarchy(); }
    /// Reads the cloud copy afresh and compares.
    void ShowPanel();
    void Dismiss() const;
    /// Compares with the cloud copy that was read during start-up, and shows itself only if they differ.
    Routine InitialDataCheck();

    void KeepLocalDataOnClick();
    void LoadCloudSaveOnClick();

protected:
    void Start() override;

private:
    struct Summary {
        int coins = 0;
        int gems = 0;
        int skinSelected = 0;
        int timePlayed = 0;

        static Summary OfCloud();
        /// Play time always differs a little, so it is left out.
        bool Matches(const Summary& other) const {
            return coins == other.coins && gems == other.gems && skinSelected == other.skinSelected;
        }
    };

    Routine Compare();
    void OfferChoice(const Summary& local, const Summary& cloud) const;
    void BeginChoice(const char* choice) const;
};

}  // namespace tibba
