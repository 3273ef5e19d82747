/*
 * Spends the player's coins, gems and gacha balance, keeps the mission tabs up to date and pays
 * the reward for ten completed missions. Each spending method first compares the price with the
 * balance; a refusal opens a popup and returns NO_CURRENCY with the balance untouched, while
 * success takes the price and ends in FinishPurchase. SkipMission buys through the coin method and
 * completes the mission only when that reports success. RewardTenMissions resets the same counter
 * that the chevrons are drawn from.
 */
#include "content/RemoteConfigData.h"
#include "core/AudioManager.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "menus/NMenuManager.h"
#include "progression/AwardManager.h"
#include "progression/MenuMissions.h"
#include "progression/Mission.h"
#include "progression/TokenGrant.h"
#include "services/PluginInterface.h"

namespace tibba {

// HAS_ENOUGH_GOLD means the coins are already gone, so the caller delivers the goods and must not
// charge again. A price equal to the balance passes: 100 coins against a price of 100 leaves 0.
NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int moneyVal, bool spendInMoneyMission) {
    if (PlayerData::Coins().Value() < moneyVal) {
        DisplayNotEnoughCoinsPopup(moneyVal);
        return PurchaseResult::NO_CURRENCY;
    }
    AwardManager::Report(AwardType::SpendCoins, static_cast<float>(moneyVal));
    // With false the spending does not advance the SpendCoins missions; the SpendCoins award above
    // counts it either way.
    if (spendInMoneyMission) {
        Mission::AddProgressToMissions(MissionType::SpendCoins, moneyVal);
        Preferences::Save();
    }
    PlayerData::Coins() -= moneyVal;
    FinishPurchase();
    if (currentMenu && currentMenu->RequiresBanner) StartRoutine(currentMenu->SetupBanner());
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

// A price of 0 skips the comparison, so even a balance of -5 passes and stays at -5.
NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int gemVal) {
    // What is free is never refused, whatever a damaged save holds: the guided resurrection has no other way out.
    if (gemVal > 0 && PlayerData::Gems().Value() < gemVal) {
        QFMsgBox::Show("Not enough Gems!", "Get more gems");
        return PurchaseResult::NO_CURRENCY;
    }
    PlayerData::Gems() -= gemVal;
    FinishPurchase();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGachaAmountAndPurchase(int gachaVal) {
    if (PlayerData::Gacha().Value() < gachaVal) {
        DisplayNotEnoughGachaPopup(gachaVal);
        return PurchaseResult::NO_CURRENCY;
    }
    PlayerData::Gacha() -= gachaVal;
    FinishPurchase();
    return PurchaseResult::HAS_ENOUGH_GACHA;
}

void NMenuManager::FinishPurchase() const {
    UpdateMenuCoinDisplay();
    AudioManager::Instance().PlayShopUpgrade();
}

// The labels hold plain text and do not follow the balances, so this has to run after a balance
// changes. UpdateCoinDisplay is separate and redraws the play menu instead.
void NMenuManager::UpdateMenuCoinDisplay() const {
    CurrentCoinsLabel->SetText(Grouped(PlayerData::Coins().Value()));
    CurrentGemsLabel->SetText(Grouped(PlayerData::Gems().Value()));
    CurrentGachaLabel->SetText(Grouped(PlayerData::Gacha().Value()));
}

void NMenuManager::MissionTabObject::UpdateWithMission(const Mission& mission) const {
    const std::string description = Mission::GenerateDescriptionFromMission(mission);
    skipPanel->SetActive(!mission.IsComplete());
    completedPanel->SetActive(mission.IsComplete());
    costToSkipText->SetText(Grouped(mission.Cost()));
    // Both numbers become floats before the division, because integer division would keep the bar
    // at 0 until the goal is reached. Progress 3 of 10 gives 0.3.
    progressBarSlider->SetValue(static_cast<float>(mission.Progress()) / static_cast<float>(mission.Goal()));
    descriptionText->SetText(description);
    progressText->SetText(fmt::format("{} / {}", Grouped(mission.Progress()), Grouped(mission.Goal())));
    Log::Info("NMenuManager: Updating tab with mission: {} / {}", description, mission.Name());
}

void NMenuManager::UpdateAllMissionTabs() {
    const MissionSet& set = Mission::ShownSet();
    // Tabs and missions are paired by row, so the shown set needs at least as many missions as
    // there are tabs.
    for (std::size_t row = 0; row < MissionTabs.size(); ++row) MissionTabs[row].UpdateWithMission(*set.Missions()[row]);
    UpdateGachaChevrons();
    Log::Info("Missions:: Mission Index: {} Mission Sets Length: {} current set: {}",
              &set - Mission::MissionSets().data(), Mission::MissionSets().size(), set.MissionA.Name());
    Preferences::Save();
}

void NMenuManager::UpdateGachaChevrons() const {
    const int completed = Mission::fullyCompletedTenMissionsCounter().Value();
    int position = 0;
    // Chevrons light up from the first one on: with a count of 3, positions 0, 1 and 2 turn green
    // and the rest stay grey.
    for (const Ref<Image>& chevron : gachaChevrons)
        chevron->sprite = position++ < completed ? greenChevron : greyChevron;
}

void NMenuManager::FinishMissionOnClick(std::size_t row) {
    // Without a current set the click does nothing.
    if (const MissionSet* set = Mission::CurrentSet()) SkipMission(*set->Missions()[row]);
}

void NMenuManager::SkipMission(Mission& missionToSkip) {
    if (missionToSkip.IsComplete()) return;
    // Passing false keeps the price of a skip from advancing the missions that ask the player to
    // spend coins.
    if (CanSpendAmountAndPurchase(missionToSkip.Cost(), false) != PurchaseResult::HAS_ENOUGH_GOLD) return;
    // Set ahead of SetProgress so that the flag is already in place while the progress changes.
    missionToSkip.skipping = true;
    missionToSkip.SetProgress(missionToSkip.Goal());
    menuMissions->UpdateAllMissionTabs();
    UpdateAllMissionTabs();
    PluginInterface::AnalyticsManager::LogEvent(
        "Mission", "Skipped",
        fmt::format("{}-{}", Mission::CurrentMissionIndex().Value(), missionToSkip.GetMissionType()));
}

// Does nothing until ten missions are finished. Gacha tokens are granted on any call, while coins
// and gems are paid only when afterDeath is false.
void NMenuManager::RewardTenMissions(bool afterDeath) {
    if (!Mission::HasFinishedTenGachaMissions()) return;
    const TenMissionReward reward = RemoteConfigData::TenMissionRewardType();
    const int amount = RemoteConfigData::TenMissionRewardAmount();
    const auto pay = [amount](auto& balance, std::string_view currency) {
        balance += amount;
        QFMsgBox::Show("Completed Ten Missions!", fmt::format("Awarded {} {}, Keep Going!", amount, currency));
    };
    if (reward == TenMissionReward::Gacha) {
        Log::Info("Gacha:: Reward Gacha tickets");
        GrantTokens(amount);
    } else if (afterDeath) {
        // Leaves before the counter is reset, so the coins or gems stay due and a later call with
        // afterDeath false pays them.
        return;
    } else if (reward == TenMissionReward::Coins) {
        pay(PlayerData::Coins(), "Coins");
    } else if (reward == TenMissionReward::Gems) {
        pay(PlayerData::Gems(), "Gems");
    }
    Mission::fullyCompletedTenMissionsCounter().SetValue(0);
    UpdateGachaChevrons();
    UpdateMenuCoinDisplay();
}

}  // namespace tibba
