/*
 * Tracks one award's progress, level and alert flag in preferences keyed by its title. Load
 * creates those preferences and must run before the rest, because reading an empty optional
 * through value() throws. SetProgress stores the number and announces a reached target; the level
 * changes only through AdvanceLevel, so a reached tier waits until it is collected.
 */
#include "progression/Awards.h"

#include "menus/NotificationDropdown.h"

namespace tibba {

void Awards::Load() {
    // A preference stays registered for good, so each is made only once.
    if (!_progress) _progress.emplace("Award" + awardName + "Progress", 0, true);
    if (!level) level.emplace(awardName + "level", 0, true);
    // The level is part of the key, so each tier has its own flag: with the title Jumper, level 1
    // uses Jumpershownalert1.
    const std::string alertKey = fmt::format("{}shownalert{}", awardName, level->Value());
    if (!_shownAlert || _shownAlert->playerPrefsKey != alertKey) _shownAlert.emplace(alertKey, false, true);
}

int Awards::Level() const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    return std::max(level.value().Value(), 0);
}

void Awards::AdvanceLevel() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    level.value().SetValue(Level() + 1);
}

const Awards::ConditionAndReward& Awards::CurrentTier() const {
    // Level reaches 3 after gold is collected, and the clamp keeps the index at 2.
    return conditionsAndRewards[std::min(Level(), TIER_COUNT - 1)];
}

std::string Awards::TierDescription() const {
    return ReplaceAll(description, "&", std::to_string(CurrentTier().condition));
}

AwardRewardType Awards::rewardType() const {
    switch (Level()) {
        case 2:
            return RemoteConfigData::AwardGoldRewardType();
        case 1:
            return RemoteConfigData::AwardSilverRewardType();
        default:
            return RemoteConfigData::AwardBronzeRewardType();
    }
}

void Awards::SetProgress(int value) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    _progress.value().SetValue(value);
    // The completeness test matters because CurrentTier stays at gold, whose target may remain
    // reached after it is collected.
    if (ShownAlert() || IsFullyComplete() || !HasReachedTarget()) return;
    SetShownAlert(true);
    NotificationDropdown::Instance().ShowNotification({.notificationType = NotificationType::Award,
                                                       .achievementNameString = awardName,
                                                       .achievementDescriptionString = TierDescription(),
                                                       .award = this});
}

bool Awards::ShownAlert() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    if (!std::exchange(loadedAlert, true)) shownAlert = _shownAlert.value().Value();
    return shownAlert;
}

void Awards::SetShownAlert(bool shown) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made by Load
    _shownAlert.value().SetValue(shown);
    shownAlert = shown;
}

}  // namespace tibba
