/*
 * Routes reported progress to the awards and keeps one panel per award. SetupAwardPanels has to
 * come first: it takes over the awards, copies a row for each and loads their preferences through
 * SetPanelData. Reports then find an award by type and go through its SetProgress, which also
 * raises the alert, but the rows wait for UpdatePanelData to be redrawn. Pressing collect runs
 * Collect, which pays, advances the tier and redraws the row.
 */
#include "progression/AwardManager.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/SceneUtilities.h"
#include "menus/NMenuManager.h"
#include "progression/TokenGrant.h"

namespace tibba {
namespace {

/// In integers, because floats would show 53 of 100 as 52%.
int PercentDone(const Awards& award) {
    if (award.HasReachedTarget()) return 100;  // also a target of 0
    if (award.Progress() <= 0) return 0;
    // Here the target exceeds a positive progress, so the divisor cannot be zero. Multiplying in
    // 64 bits avoids overflow, and rounding down turns 199 of 200 into 99, so 100 is kept for a
    // reached target.
    return static_cast<int>(std::int64_t{award.Progress()} * 100 / award.CurrentTier().condition);
}

void Pay(AwardRewardType kind, int amount) {
    switch (kind) {
        case AwardRewardType::Coins:
            PlayerData::Coins() += amount;
            break;
        case AwardRewardType::Gems:
            PlayerData::Gems() += amount;
            break;
        case AwardRewardType::Gacha:
            GrantTokens(amount);
            break;
    }
    NMenuManager::Instance().UpdateMenuCoinDisplay();
}

}  // namespace

Awards* AwardManager::Find(AwardType type) const {
    const auto found = std::ranges::find(awards, type, [](const auto& award) { return award->type; });
    return found != awards.end() ? found->get() : nullptr;
}

void AwardManager::AddProgressToAwards(AwardType type, float progress) {
    if (Awards* award = Find(type)) award->SetProgress(SaturatingAdd(award->Progress(), ToInt(progress)));
}

void AwardManager::Report(AwardType type, float progress) {
    if (RemoteConfigData::AwardsOnOff()) Instance().AddProgressToAwards(type, progress);
}

void AwardManager::SetProgressForAwards(AwardType type, float totalProgress) {
    if (Awards* award = Find(type)) award->SetProgress(ToInt(totalProgress));
}

void AwardManager::ResetOneRuns() {
    for (const auto& award : awards) {
        // A reached target survives the end of the run, so its reward can still be collected.
        if (award->oneRun && !award->IsFullyComplete() && !award->HasReachedTarget()) award->SetProgress(0);
    }
}

int AwardManager::GetRewardLevel(AwardType type) const {
    const Awards* award = Find(type);
    return award ? award->Level() : 0;
}

void AwardManager::SetupAwardPanels(AwardList newAwards) {
    awardPanels.clear();
    awards = std::move(newAwards);
    for (const auto& award : awards) {
        AwardPanel& panel = ComponentExtensions::Duplicate(*basePanel);
        panel.gameObject().name = fmt::format("awardPanels{}", awardPanels.size());
        panel.Award = award.get();
        panel.SetActive(true);
        awardPanels.emplace_back(panel);
        SetPanelData(*award, panel);
    }
    basePanel->SetActive(false);
}

void AwardManager::SetPanelData(Awards& award, AwardPanel& panel) {
    // Needed on each redraw, not just the first: after a tier is collected, Load binds the alert
    // flag of the new level.
    award.Load();
    const int reward = award.CurrentTier().reward;
    if (award.IsFullyComplete()) {
        panel.SetDataFullyComplete(reward, award.awardName, award.TierDescription());
        return;
    }
    panel.SetData(PercentDone(award), reward, award.awardName, award.TierDescription(), award.Level());
    panel.SetComplete(award.HasReachedTarget());
    panel.collectAwardPressed = [this, &award, &panel] { Collect(award, panel); };
}

void AwardManager::Collect(Awards& award, AwardPanel& panel) {
    // Paying comes before AdvanceLevel because both amount and kind depend on the level. Progress
    // is kept: with targets of 100 and 500, 120 collects the first tier and then shows 24%.
    Pay(award.rewardType(), award.CurrentTier().reward);
    award.AdvanceLevel();
    panel.SetComplete(false);
    SetPanelData(award, panel);
}

void AwardManager::UpdatePanelData() {
    for (const Ref<AwardPanel>& panel : awardPanels) {
        if (panel) SetPanelData(*panel->Award, *panel);
    }
}

void AwardManager::SortPanels() {
    std::ranges::stable_sort(awardPanels, std::greater{},
                             [](const Ref<AwardPanel>& panel) { return panel->progressBar->Value(); });
    for (int position = 0; const Ref<AwardPanel>& panel : awardPanels) {
        Transform& row = panel->transform();
        row.SetSiblingIndex(position++);
        // These two moves override the sorted position given just above.
        if (panel->awardCompleteObj->IsActive()) row.SetSiblingIndex(row.Parent()->ChildCount());
        if (panel->collectAward->gameObject().IsActive()) row.SetSiblingIndex(0);
    }
}

}  // namespace tibba
