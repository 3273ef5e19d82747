#pragma once

#include <array>

#include "core/prefs/LocalPrefs.h"
#include "menus/IPopup.h"

namespace tibba {

/// Five missions in a row, each paid when this popup is next presented; the last pays the bear costume.
/// The event runs while the setting `bearEvent` is on.
class RorirBearEvent : public IPopup {
public:
    /// Places in `missions`.
    enum MissionIndex { SMASH_ROBOTS, RUN_DISTANCE, MAGNET_COINS, DODGE_ROBOTS, DAILY_WORD, MISSION_COUNT };

    class Mission {
    public:
        explicit Mission(int myID) : missionProgress("RorirBearMission" + std::to_string(myID), 0, true) {}

        bool isTheActiveMission = false;
        std::string missionDescription, missionRewardDescription;
        int missionGoal = 1;
        LocalPrefsInt missionProgress;

        bool IsCompleted() const { return missionProgress.Value() >= missionGoal; }
        /// Both do nothing unless the mission is active and not completed.
        void AddToMissionProgress(int valueToAdd);
        void ResetMissionProgress();
        void InitialiseMission(bool isActive) { isTheActiveMission = isActive; }
        void ActivateNextMission() { isTheActiveMission = true; }
    };

    struct MissionTabs {
        Ref<Image> baseSprite;
        Ref<GameObject> completePanel, missionNumberPanel, padlock;

        void SetAsFuture() const;
        void SetAsCurrent() const;
        void SetAsCompleted() const;

    private:
        void SetLook(const Sprite& background, bool isCompleted, bool isLocked) const;
    };

    std::array<Mission, MISSION_COUNT> missions{Mission(0), Mission(1), Mission(2), Mission(3), Mission(4)};
    std::array<MissionTabs, MISSION_COUNT> missionsTabs;
    std::array<Ref<GameObject>, MISSION_COUNT> rewardPanels;
    Sprite currentMissionSprite, completedMissionSprite, futureMissionSprite;
    Ref<Slider> currentMissionProgressBarSlider, allMissionsProgressBarSlider;
    Ref<Text> currentMissionProgressBarValueText, allMissionProgressBarValueText, timerRemainingText, missionText;
    Ref<Button> closeButton;

    /// The event's dates have been fixed.
    LocalPrefsBool countdownToEventStartTriggered{"countdownToEventStartTriggered", false, true};
    LocalPrefsDateTime eventEndTime{"eventEndTime", DateTime::Min(), true};
    TimeSpan timeRemaining;

    /// For gameplay: these reach the scene's event, and do nothing in a scene without one.
    static void AddMissionProgress(int index, int amount = 1);
    static void ResetMissionProgress(int index);

    static bool IsEventActive();
    bool IsRewardReadyToClaim() const;

    /// Fixes the dates on the first start ever, and activates the current mission.
    void InitializeEvent();
    void InitialiseAllMissions();

    void Present(bool forceShow) override;
    void CloseButtonOnClick() { Dismiss(); }
    void SetPanelsForCurrentMission() const;
    void UpdateMissionsBar() const;

protected:
    void Start() override;

private:
    /// Which is also the index of the current mission, while one is left.
    int MissionsClaimed() const;
    void ClaimReward();
    Routine UpdateTimeRemaining();

    std::array<LocalPrefsBool, MISSION_COUNT> claimedMissions{{{"ClaimedMission1", false, true},
                                                               {"ClaimedMission2", false, true},
                                                               {"ClaimedMission3", false, true},
                                                               {"ClaimedMission4", false, true},
                                                               {"ClaimedMission5", false, true}}};
    LocalPrefsInt currentMissionIndex{"currentRorirBearMissionIndex", -1, true};  // MISSION_COUNT once all are claimed
    LocalPrefsDateTime eventStartTime{"eventStartTime", DateTime::Min(), true};
    RoutineId m_countdown = RoutineId::None;
};

}  // namespace tibba
