/*
 * Books coins and distance gained on a run, passing each amount on to the missions and awards as
 * well as to the shared tally. The score multiplier is put together on demand from mission sets,
 * achievements, the multiplier bar, the costume and the daily event. Of these parts only the
 * achievements' share is stored here, so CalculateMultiplier has to run again before a new
 * achievement counts.
 */
#include "core/GameData.h"

#include "content/RemoteConfigData.h"
#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "events/TTDailyEvents.h"
#include "progression/AwardManager.h"
#include "progression/Mission.h"
#include "services/QFAchievementManager.h"

namespace tibba {

namespace {

constexpr std::string_view CLOUD_SAVE_KEY = "iCloudEnabled";
constexpr int POTATO_MEGABYTES = 1024;

int DailyEventMultiplier() {
    const TTEvent* event = TTDailyEvents::Instance().CurrentEvent();
    // The event is tested for null first, since the other two conditions read it.
    const bool applies =
        event && event->Type == TTEventType::CharacterMultiplierOffset && PlayerData::SkinSelected() == event->ID;
    return applies ? event->AmountOffset : 0;
}

}  // namespace

void GameData::AddCoinsToRun(int coins) {
    // A chance of 0.25 doubles on draws above 0.75; a chance of 0 would need a draw above 1.
    if (Random::Value() > 1 - PlayerData::DoubleCoinChance()) coins *= 2;
    // Owning both upgrades still doubles once, but this stacks with the costume's luck: 10 coins
    // can become 20, then 40. Everything below is credited with the doubled number.
    if (HasDoubleCoinsUpgrade.Value() || hasTempDoubleCoins.Value()) coins *= 2;

    CoinsCollectedOnRun() += coins;
    Mission::AddProgressToMissions(MissionType::CollectCoins, coins);
    AwardManager::Report(AwardType::CollectCoins, static_cast<float>(coins));
    // NEVER is negative, so a magnet that was not picked up fails this test.
    if (MagnetTimeRemaining() > 0) {
        Mission::AddProgressToMissions(MissionType::PickupWithMagnet, coins);
        if (RemoteConfigData::AwardsOnOff()) MagnetCoinsCollectedThisRun() += coins;
    }
}

void GameData::AddDistanceToRun(int metres) {
    DistanceThisRun() += metres;
    Mission::AddProgressToMissions(MissionType::RunDistance, metres);

    const TTCharacterData& costumes = TTCharacterData::Instance();
    const auto progress = static_cast<float>(metres);
    AwardManager::Report(AwardType::RunDistance, progress);
    AwardManager::Report(AwardType::RunDistanceOneRun, progress);
    if (costumes.Panda.IsEquipped()) AwardManager::Report(AwardType::RunDistanceAsPanda, progress);
    if (costumes.Tibba.IsEquipped()) {
        AwardManager::Report(AwardType::RunDistanceAsTibba, progress);
    } else {
        // Every costume but Tibba counts here, Panda included.
        Mission::AddProgressToMissions(MissionType::RunDistanceAsOtherCharacter, metres);
    }
}

int GameData::GetCurrentInGameMultiplier() {
    // Finished loops count as whole rounds of sets: with 10 sets, index 3 after 2 loops gives 23.
    // The sum is made in 64 bits and narrowed only on return.
    const std::int64_t missionSetsDone =
        Mission::CurrentMissionIndex().ToLong() + Mission::timesLooped().ToLong() * std::ssize(Mission::MissionSets());
    const int bonuses =
        DailyEventMultiplier() + ScoreMultiplier() + ScoreCoinMultiplier() + PlayerData::CostumeMultiplierIncrease();
    return ToInt(static_cast<double>(missionSetsDone + bonuses));
}

void GameData::CalculateMultiplier() {
    Log::Info("Start of CalculateMultiplier");
    ScoreMultiplier() = 1 + QFAchievementManager::Instance().CompletedAchievements();
    Log::Info("End of CalculateMultiplier");
}

bool GameData::IsDeviceAPotato() {
    return Device::Current().Facts().memoryMegabytes <= POTATO_MEGABYTES;
}

std::string GameData::ConvertTimeSpan(int timeInSeconds) {
    // Leftover seconds are dropped: 93784 gives 1 day, 2 hours and 3 minutes, without the last 4
    // seconds.
    const TimeSpan span = TimeSpan::FromSeconds(timeInSeconds);
    return fmt::format("{}d, {}h, {}m ", span.Days(), span.Hours(), span.Minutes());
}

bool GameData::hasCloudSaveEnabled() {
    // Any stored value other than 1 reads as off.
    return Preferences::GetInt(CLOUD_SAVE_KEY) == 1;
}

void GameData::SetHasCloudSaveEnabled(bool enabled) {
    Preferences::SetInt(CLOUD_SAVE_KEY, enabled ? 1 : 0);
}

}  // namespace tibba
