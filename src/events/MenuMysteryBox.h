#pragma once

#include <array>
#include <map>
#include <optional>

#include "content/CharacterData.h"
#include "core/prefs/LocalPrefs.h"
#include "events/MysterySpreadsheet.h"
#include "menus/IMenu.h"

namespace tibba {

class FadeAlpha;

/// Opens mystery boxes, one or a series: draws each prize, pays it and offers to double it for a video.
class MenuMysteryBox : public IMenu {
public:
    /// The prize tables hold these numbers.
    enum class RewardType {
        Coins,
        Characters,  // tokens towards a costume
        Gems,
        Resurrections,
        DoubleJump,
        Boost,
        SuperBoost,
        SuperResurrections,
        Coins2,  // coins from the rare table, which have a picture of their own
    };
    enum class Rarity { Common, Uncommon, Rare, Jackpot };

    static constexpr int REWARD_TYPE_COUNT = 9;
    static constexpr int TOKEN_COSTUME_COUNT = 4;
    /// Where the opening stands, as a fraction of its clip, when the prize is shown and after a tap has skipped it.
    static constexpr float REVEAL_TIME = 0.58f;
    static constexpr float SKIPPED_TIME = 0.75f;

    /// The token costumes, by token number less one.
    std::array<std::string, TOKEN_COSTUME_COUNT> characterNames{"Zappers", "Belts", "Ketchup Bottles", "Wheels"};
    std::array<CharacterNames, TOKEN_COSTUME_COUNT> characterTypes{CharacterNames::Alien, CharacterNames::JudoGirl,
                                                                   CharacterNames::HotDogGuy, CharacterNames::GoKarter};
    std::array<int, TOKEN_COSTUME_COUNT> characterAmounts{25, 50, 100, 200};

    std::array<Ref<GameObject>, REWARD_TYPE_COUNT> rewardObjects;
    std::array<Ref<GameObject>, TOKEN_COSTUME_COUNT> characterTokenObjects;
    Ref<GameObject> popupScreen, rewardDoubled;
    Ref<Text> rewardText, collectableText;
    Ref<AudioSource> mysteryAudio;
    Ref<MysterySpreadsheet> mysterySheet;
    /// Has the state "Play", which the triggers "Play" and "Reset" start.
    Ref<Animator> gatchAnimator;
    Ref<FadeAlpha> sparkle;
    Ref<Button> closeScreen, openButton, doubleUpVideoButton;

    /// The boxes of this series, opened in a row.
    int boughtAmount = 1;

    // The prize that was chosen last.
    RewardType currentReward = RewardType::Coins;
    int currentRewardValue = 0;
    int currentCharacterID = 0;

    /// Right after taking what the boxes cost, and before showing the screen: one flush writes the payment with the
    /// boxes still to open, so that no kill can separate them.
    void PayForSeries(int boxes);

    void Show() override;
    void Hide() override;
    std::string ToString() const override { return "Mystery Box"; }

    void SetupGacha(bool isMultiBall);
    void OpenButtonOnClick();
    void CloseButtonOnClick();
    void DoubleUpOnClick();
    void DoubleUpReward();
    void CompletedAnimation();
    void GiveReward(bool isDoubleReward);
    void GiveCostume(CharacterNames characterIDToUnlock);
    void PlaySparkleSound() const;

    /// The next fixed box, or a random prize once those are used up. A broken table gives a token's price in coins.
    void ChoosePrize();
    void WorkOutRandomReward();
    /// The index of a weighted pick from a list that is not empty.
    static int RandomValue(const std::vector<int>& chancesList);
    /// Swaps a consumable that the player owns for good for a resurrection, and marks rare coins.
    static void GetRewardPerma(RewardType& objectType, int& objectValue, Rarity rarityBox);

    /// For balancing: makes many draws, and returns the share of each name counted by AddTestResult.
    std::string TestRandomRewards();
    void AddTestResult(const std::string& name);

protected:
    void Start() override;

private:
    Routine ShowGacha();
    Routine StartPlaying();
    Routine FinalBit();
    void ShowPrizePicture() const;
    void GiveGoods();
    void GiveTokens(bool isDoubleReward);
    void ShowTokenProgress(CharacterNames costume, int missing) const;

    const MysterySpreadsheet::Table& TableFor(Rarity rarity) const;
    void PruneCommonTable();
    void SetPrize(const MysterySpreadsheet::Prize& prize, Rarity rarity);
    void SetRefund(std::string_view reason);
    void RefundUnopenedBoxes();

    int timesPlayed = 0;
    std::string rewardSuffixString;
    RoutineId m_revealing = RoutineId::None;
    LocalPrefsInt mysteryBox{"CurrentMysteryBox", 0, true};        // fixed boxes opened
    LocalPrefsInt unopenedBoxes{"UnopenedMysteryBoxes", 0, true};  // of this series, paid for already
    bool hasLoadedSheet = false;
    std::optional<std::map<std::string, int>> m_TestRewards;
    int m_TotalTests = 0;
};

}  // namespace tibba
