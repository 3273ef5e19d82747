#pragma once

#include <array>
#include <optional>

#include "content/CharacterData.h"
#include "core/prefs/LocalPrefs.h"
#include "menus/IMenu.h"

namespace tibba {

class PanelSlider;

/// The month's collectables hunt: keeps the count, pays four tiers and the city's costume, and shows the progress.
class MenuWeeklyHunt : public IMenu {
public:
    static constexpr bool isCollectablesActive = true;
    /// Collectables needed for the costume.
    static constexpr int characterAmount = 100;
    /// Collectables needed for each tier.
    static constexpr int prizeAmount0 = 75, prizeAmount1 = 50, prizeAmount2 = 25, prizeAmount3 = 10;

    struct Tier {
        int prizeAmount;  // collectables needed
        std::optional<LocalPrefsBool> MenuWeeklyHunt::*isUnlocked;
        LocalPrefsInt& (*consumable)();
        int quantity;
    };
    static constexpr std::size_t TIER_COUNT = 4;
    /// The highest first.
    static const std::array<Tier, TIER_COUNT> TIERS;

    /// In the order of TIERS, then the costume's.
    std::array<Ref<Slider>, TIER_COUNT + 1> progressBarSliders;
    std::array<Ref<Text>, TIER_COUNT + 1> progressTexts;
    Ref<Text> collectLabel, dayRemaining, characterName;
    Ref<GameObject> timerAlert;
    Ref<Transform> characterParent;
    std::vector<Ref<Image>> characterHeadImage;
    Ref<Image> collectableImage;
    Ref<Button> backButton, tasksButton, missionsButton;
    /// Slides into the in-run display to announce a prize.
    Ref<PanelSlider> gameCollectableHUD;
    Ref<Text> wonTierText;

    /// Bound to the theme's keys by Initialize.
    std::optional<LocalPrefsBool> prize0Unlocked, prize1Unlocked, prize2Unlocked, prize3Unlocked;

    int GetCollectablesFound() const { return currentCollectables.Value(); }
    /// The hunt is finished. Also true until the screen has started.
    bool HasUnlocked() const;
    /// The hunt is neither finished nor past its cut-off date.
    bool IsOpen() const;
    /// "37 / 100"
    std::string GetAmountString() const;
    bool ShouldShowCollectablesUI() const;

    void AddCollectable();
    void GiveCostume() const;
    void Initialize();
    void CheckInit();

    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    std::string ToString() const override { return "Menu Collectables"; }

    void BackButtonOnClick();
    void TasksButtonOnClick();
    void MissionsButtonOnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void Announce(std::string text);
    Routine playSlideWon();
    void RefreshDisplay() const;
    void ShowCostume(const CharacterData& costume) const;

    /// Bound to the theme's own key on waking, so that each month counts afresh.
    LocalPrefsInt currentCollectables{"HuntCollectablesFound", 0, true};
    CharacterNames m_MonthlyCostumeID{};
    bool menuShown = false;
    bool m_HasInitialized = false;
};

}  // namespace tibba
