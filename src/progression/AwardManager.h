#pragma once

#include "core/Game.h"
#include "core/Singleton.h"
#include "progression/AwardDefinition.h"
#include "progression/AwardPanel.h"

namespace tibba {

/// Counts progress towards the awards, pays them, and keeps their rows. There are no awards, and every report is
/// dropped, until the awards screen has built its rows.
class AwardManager : public Singleton<AwardManager> {
public:
    AwardList awards;
    /// The row that all others are copies of.
    Ref<AwardPanel> basePanel;
    std::vector<Ref<AwardPanel>> awardPanels;

    /// The fraction is dropped, and the sum stops at the largest integer.
    void AddProgressToAwards(AwardType type, float progress);
    /// AddProgressToAwards while awards are switched on; otherwise nothing.
    static void Report(AwardType type, float progress);
    /// For what is recounted rather than added up.
    void SetProgressForAwards(AwardType type, float totalProgress);
    /// A run has ended: one-run awards short of their target start again.
    void ResetOneRuns();
    int GetRewardLevel(AwardType type) const;

    void SetupAwardPanels(AwardList newAwards);
    void SetPanelData(Awards& award, AwardPanel& panel);
    void UpdatePanelData();
    /// What can be collected comes first, then what is nearest to its target; what is finished sinks to the end.
    void SortPanels();

private:
    Awards* Find(AwardType type) const;
    void Collect(Awards& award, AwardPanel& panel);
};

}  // namespace tibba
