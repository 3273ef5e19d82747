/*
 * Runs a chain of missions whose progress, claims and dates are kept in local preferences.
 * InitializeEvent fixes the dates once and marks the current mission active; gameplay then reports
 * through the static functions, which change only that mission. Progress alone pays nothing:
 * Present claims a completed mission, moves the stored index on, activates the next mission and
 * then redraws the panels and bars. The countdown runs as a routine while the panel is active.
 */
#include "events/RorirBearEvent.h"

#include <algorithm>

#include "content/TTCharacterData.h"
#include "core/PlayerData.h"
#include "core/QFMsgBox.h"
#include "core/QFUtility.h"
#include "menus/NMenuManager.h"

namespace tibba {
namespace {

constexpr double DAYS_UNTIL_START = 1;
constexpr double EVENT_DAYS = 14;
// Twenty minutes between refreshes, which is enough while more than an hour is left.
constexpr float COUNTDOWN_REFRESH_SECONDS = 1200;
constexpr float LAST_HOUR_REFRESH_SECONDS = 1;

void PayPrize(int missionIndex) {
    switch (missionIndex) {
        case RorirBearEvent::SMASH_ROBOTS:
            PlayerData::Coins() += 1500;
            break;
        case RorirBearEvent::RUN_DISTANCE:
            PlayerData::DoubleJump() += 30;
            break;
        case RorirBearEvent::MAGNET_COINS:
            PlayerData::SuperResurrection() += 2;
            break;
        case RorirBearEvent::DODGE_ROBOTS:
            PlayerData::Gems() += 2;
            break;
        case RorirBearEvent::DAILY_WORD:
            TTCharacterData::Instance().Bear.Unlock();
            TTCharacterData::Instance().Bear.SetAsSelected();
            break;
        default:  // past the last mission there is nothing to pay
            break;
    }
    NMenuManager::Instance().UpdateMenuCoinDisplay();
}

Ref<RorirBearEvent> TheEvent() {
    return NMenuManager::Instance().popupRorirBearEvent;
}

}  // namespace

void RorirBearEvent::Mission::AddToMissionProgress(int valueToAdd) {
    if (!isTheActiveMission || IsCompleted()) return;
    // Progress stays between 0 and the goal: with a goal of 100, adding 10 to 95 stores 100. The
    // saturating addition keeps a huge amount from overflowing before the clamp is applied.
    missionProgress.SetValue(std::clamp(SaturatingAdd(missionProgress.Value(), valueToAdd), 0, missionGoal));
}

void RorirBearEvent::Mission::ResetMissionProgress() {
    // A completed mission keeps its progress, so a reset during a later run cannot take away a
    // prize not yet claimed.
    if (isTheActiveMission && !IsCompleted()) missionProgress.SetValue(0);
}

void RorirBearEvent::MissionTabs::SetAsFuture() const {
    SetLook(TheEvent()->futureMissionSprite, false, true);
}

void RorirBearEvent::MissionTabs::SetAsCurrent() const {
    SetLook(TheEvent()->currentMissionSprite, false, false);
}

void RorirBearEvent::MissionTabs::SetAsCompleted() const {
    SetLook(TheEvent()->completedMissionSprite, true, false);
}

void RorirBearEvent::MissionTabs::SetLook(const Sprite& background, bool isCompleted, bool isLocked) const {
    baseSprite->sprite = background;
    completePanel->SetActive(isCompleted);
    missionNumberPanel->SetActive(!isCompleted);
    padlock->SetActive(isLocked);
}

void RorirBearEvent::AddMissionProgress(int index, int amount) {
    // The index is checked by at(), which throws std::out_of_range for a value outside the
    // missions.
    if (const auto event = TheEvent()) event->missions.at(index).AddToMissionProgress(amount);
}

void RorirBearEvent::ResetMissionProgress(int index) {
    if (const auto event = TheEvent()) event->missions.at(index).ResetMissionProgress();
}

bool RorirBearEvent::IsEventActive() {
    return Settings::Flag("bearEvent");
}

int RorirBearEvent::MissionsClaimed() const {
    // The stored index is -1 until InitializeEvent has run, and the clamp turns that into 0, so
    // callers can use the result as a count.
    return std::clamp<int>(currentMissionIndex.Value(), 0, MISSION_COUNT);
}

bool RorirBearEvent::IsRewardReadyToClaim() const {
    const int current = MissionsClaimed();
    // The range test must come first: once all are claimed, current equals MISSION_COUNT and would
    // index past both arrays.
    return current < MISSION_COUNT && !claimedMissions[current].Value() && missions[current].IsCompleted();
}

void RorirBearEvent::InitializeEvent() {
    if (!countdownToEventStartTriggered.Value()) {
        countdownToEventStartTriggered.SetValue(true);
        // A first call at noon on 1 March gives a start at noon on 2 March and an end at noon on
        // 16 March. Later calls keep these dates.
        eventStartTime.SetValue(DateTime::Now().AddDays(DAYS_UNTIL_START));
        eventEndTime.SetValue(eventStartTime.Value().AddDays(EVENT_DAYS));
        currentMissionIndex.SetValue(0);
    }
    // Needed on every call, because the active flag lives only in memory and is rebuilt from the
    // stored index.
    InitialiseAllMissions();
}

void RorirBearEvent::Start() {
    IPopup::Start();
    closeButton->onClick.Add(this, &RorirBearEvent::CloseButtonOnClick);
}

void RorirBearEvent::InitialiseAllMissions() {
    // An index of -1 or MISSION_COUNT matches no mission, so all of them are left inactive.
    for (int i = 0; i < MISSION_COUNT; ++i) missions[i].InitialiseMission(i == currentMissionIndex);
}

void RorirBearEvent::Present(bool forceShow) {
    IPopup::Present(forceShow);

    // Presenting again would otherwise leave two countdown loops writing to the same text.
    StopRoutine(m_countdown);
    m_countdown = StartRoutine(UpdateTimeRemaining());
    // Claimed before the panels are drawn, so they already show the next mission.
    if (IsRewardReadyToClaim()) ClaimReward();
    SetPanelsForCurrentMission();
    UpdateMissionsBar();
}

// Requires IsRewardReadyToClaim. For the first mission, claimed is 0: the message says Mission 1,
// flag 0 is set, the index becomes 1 and mission 1 in the array is activated. The finished mission
// keeps its active flag, but being complete it accepts no more progress.
void RorirBearEvent::ClaimReward() {
    const int claimed = MissionsClaimed();
    const int next = claimed + 1;
    QFMsgBox::Show(fmt::format("Mission {} Complete", claimed + 1),
                   "You have received\n" + missions[claimed].missionRewardDescription);
    claimedMissions[claimed].SetValue(true);
    currentMissionIndex.SetValue(next);
    if (next < MISSION_COUNT) missions[next].ActivateNextMission();
    PayPrize(claimed);
    PlayerData::SaveAll();
}

void RorirBearEvent::SetPanelsForCurrentMission() const {
    const int current = MissionsClaimed();
    const int shown = std::min(current, MISSION_COUNT - 1);  // the last stays up once all are claimed
    for (int i = 0; i < MISSION_COUNT; ++i) {
        rewardPanels[i]->SetActive(i == shown);
        if (i < current) missionsTabs[i].SetAsCompleted();
        if (i == current) missionsTabs[i].SetAsCurrent();
        if (i > current) missionsTabs[i].SetAsFuture();
    }

    const Mission& mission = missions[shown];
    const int progress = mission.missionProgress.Value();
    // Both sides are cast because integer division would give 0 until the goal is reached; 30 of
    // 120 gives 0.25.
    currentMissionProgressBarSlider->SetValue(static_cast<float>(progress) / static_cast<float>(mission.missionGoal));
    currentMissionProgressBarValueText->SetText(Grouped(progress) + " / " + Grouped(mission.missionGoal));
    missionText->SetText(mission.missionDescription);
}

void RorirBearEvent::UpdateMissionsBar() const {
    allMissionsProgressBarSlider->SetValue(static_cast<float>(MissionsClaimed()) / static_cast<float>(MISSION_COUNT));
    allMissionProgressBarValueText->SetText(fmt::format("{} / {}", MissionsClaimed(), missions.size()));
}

Routine RorirBearEvent::UpdateTimeRemaining() {
    while (panel->IsActiveInHierarchy()) {
        timeRemaining = eventEndTime.Value() - DateTime::Now();
        timerRemainingText->SetText(QFUtility::FormattedStringFromTimespan(timeRemaining));
        // Chosen afresh after each wait. With 1 hour 10 minutes left, the next refresh comes at 50
        // minutes, and from then on the text ticks every second.
        const bool showsSeconds = timeRemaining.TotalHours() < 1;
        co_await Seconds(showsSeconds ? LAST_HOUR_REFRESH_SECONDS : COUNTDOWN_REFRESH_SECONDS);
    }
}

}  // namespace tibba
