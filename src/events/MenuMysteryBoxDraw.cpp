// How the mystery box chooses its prize.

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "events/MenuMysteryBox.h"
#include "events/TTDailyEvents.h"

namespace tibba {
namespace {

using Prize = MysterySpreadsheet::Prize;
using enum MenuMysteryBox::RewardType;

constexpr std::size_t RARITY_COUNT = 4;
constexpr std::size_t JACKPOT_INDEX = 3;
constexpr int NumTests = 500;

bool IsTokenPrize(const Prize& prize) {
    return prize.objectType == static_cast<int>(Characters);
}

// The costume number matters only for token prizes and must be 1 to 4, since later code indexes
// arrays with it less one. Other kinds must lie between 0 and 8 to have a picture.
bool IsValid(const Prize& prize) {
    if (IsTokenPrize(prize)) return prize.characterID >= 1 && prize.characterID <= MenuMysteryBox::TOKEN_COSTUME_COUNT;
    return prize.objectType >= 0 && prize.objectType < MenuMysteryBox::REWARD_TYPE_COUNT;
}

int WithJackpotBoost(int weight) {
    TTDailyEvents& events = TTDailyEvents::Instance();
    if (!events.IsToday(TTEventType::JackpotChanceIncrease)) return weight;
    return ToInt(static_cast<float>(weight) * events.CurrentEvent()->Multiplier);
}

std::vector<int> Weights(const MysterySpreadsheet::Table& table) {
    std::vector<int> weights;
    for (const Prize& prize : table) weights.push_back(prize.objectChance);
    return weights;
}

}  // namespace

void MenuMysteryBox::ChoosePrize() {
    // A negative stored count is read as 0. With three fixed boxes, counts 0 to 2 pick them and 3
    // goes to the random draw.
    const std::size_t opened = std::max(mysteryBox.Value(), 0);
    if (opened >= mysterySheet->inital.size()) return WorkOutRandomReward();

    SetPrize(mysterySheet->inital[opened], Rarity::Common);
    // The count moves on even when SetPrize turned the row into a refund, so a broken row cannot
    // hold up those behind it.
    mysteryBox.SetValue(static_cast<int>(opened) + 1);
    PlayerData::SaveAll();
}

void MenuMysteryBox::WorkOutRandomReward() {
    if (mysterySheet->boxChances.size() != RARITY_COUNT) return SetRefund("there must be four rarity weights");

    const auto rarity = static_cast<Rarity>(RandomValue(mysterySheet->boxChances));
    // Pruning comes before the weights are taken, so that owned costumes lose their share of the
    // draw and the picked index still fits the table.
    if (rarity == Rarity::Common) PruneCommonTable();
    const MysterySpreadsheet::Table& table = TableFor(rarity);
    if (table.empty()) return SetRefund("a prize table is empty");
    SetPrize(table[RandomValue(Weights(table))], rarity);
}

// Adds up the weights until the sum reaches the draw. With 60, 30, 8 and 2, a draw of 75 stops at
// the second entry, as 60 is too small and 90 is enough; a draw above 98 is left to the last. A
// boost that makes the 2 a 6 raises the total from 100 to 104, so more draws land there.
int MenuMysteryBox::RandomValue(const std::vector<int>& chancesList) {
    int total = 0;
    for (std::size_t i = 0; i < chancesList.size(); ++i) {
        total = SaturatingAdd(total, i == JACKPOT_INDEX ? WithJackpotBoost(chancesList[i]) : chancesList[i]);
    }
    const int drawn = Random::Range(0, SaturatingAdd(total, 1));

    // What the boost adds to the total falls to the last entry.
    const int last = static_cast<int>(chancesList.size()) - 1;
    int sum = 0;
    for (int i = 0; i < last; ++i) {
        sum = SaturatingAdd(sum, chancesList[i]);
        if (sum >= drawn) return i;
    }
    return last;
}

const MysterySpreadsheet::Table& MenuMysteryBox::TableFor(Rarity rarity) const {
    const std::array tables{&mysterySheet->common, &mysterySheet->uncommon, &mysterySheet->rare,
                            &mysterySheet->jackPot};
    return *tables[static_cast<std::size_t>(rarity)];
}

void MenuMysteryBox::PruneCommonTable() {
    std::erase_if(mysterySheet->common, [this](const Prize& prize) {
        // Invalid token rows stay in the table: the check keeps the index below in range, and
        // SetPrize can report them.
        return IsTokenPrize(prize) && IsValid(prize) &&
               !TTCharacterData::Instance().GetIsLockedForType(characterTypes[prize.characterID - 1]);
    });
    // The table is reloaded at most once. If it runs empty again, the draw ends in a refund.
    if (mysterySheet->common.empty() && !std::exchange(hasLoadedSheet, true)) mysterySheet->LoadNewCommon();
}

void MenuMysteryBox::SetPrize(const Prize& prize, Rarity rarity) {
    if (!IsValid(prize)) {
        return SetRefund(fmt::format("no prize has kind {} and token costume {}", prize.objectType, prize.characterID));
    }
    currentReward = static_cast<RewardType>(prize.objectType);
    currentRewardValue = prize.objectValue;
    currentCharacterID = prize.characterID;
    GetRewardPerma(currentReward, currentRewardValue, rarity);
}

// Only sets the prize; the coins are paid when GiveReward runs.
void MenuMysteryBox::SetRefund(std::string_view reason) {
    Log::Error("Gacha:: refunding the token: {}", reason);
    currentReward = Coins;
    currentRewardValue = PlayerData::MysteryBoxPrice;
    currentCharacterID = 0;
}

void MenuMysteryBox::GetRewardPerma(RewardType& objectType, int& objectValue, Rarity rarityBox) {
    const bool isOwnedForGood = (objectType == DoubleJump && PlayerData::PermaDoubleJump() >= 1) ||
                                (objectType == SuperBoost && PlayerData::PermaSuperBoost() >= 1) ||
                                (objectType == Boost && PlayerData::PermaBoost() >= 1);
    if (isOwnedForGood) {
        // The quantity is not carried over: five boosts become one resurrection.
        objectType = Resurrections;
        objectValue = 1;
    }
    if (rarityBox == Rarity::Rare && objectType == Coins) objectType = Coins2;
}

std::string MenuMysteryBox::TestRandomRewards() {
    if (!m_TestRewards) m_TestRewards.emplace();
    const std::map<std::string, int>& tally = *m_TestRewards;
    // Nothing is paid, but a draw replaces the current prize and may prune the common table.
    for (int i = 0; i < NumTests; ++i) WorkOutRandomReward();

    std::string report;
    for (const auto& [name, count] : tally) {
        // A name in the tally means at least one counted result, so the total is not zero here.
        report += fmt::format("{}: ({:.2f}%)\n", name, 100.0 / m_TotalTests * count);
    }
    return report;
}

void MenuMysteryBox::AddTestResult(const std::string& name) {
    if (!m_TestRewards) return;
    ++(*m_TestRewards)[name];
    ++m_TotalTests;
}

}  // namespace tibba
