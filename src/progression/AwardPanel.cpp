/*
 * Draws one award's row and forwards presses of its collect button. SetData fills in the texts,
 * bar and medals, while SetComplete chooses between bar and button. A press runs whatever is
 * stored in collectAwardPressed, and does nothing if that is empty.
 */
#include "progression/AwardPanel.h"

#include "core/AudioManager.h"

namespace tibba {

void AwardPanel::Awake() {
    collectAward->onClick.Add(this, &AwardPanel::CollectAwardPressed);
}

void AwardPanel::SetData(int percent, int reward, const std::string& titleText, const std::string& descriptionText,
                         int level) {
    percentage->SetText(fmt::format("{}%", percent));
    progressBar->SetValue(static_cast<float>(percent) / 100);
    gemReward->SetText(std::to_string(reward));
    title->SetText(titleText);
    description->SetText(descriptionText);
    ActivateMedals(level);
}

void AwardPanel::SetDataFullyComplete(int reward, const std::string& titleText, const std::string& descriptionText) {
    // Passing the number of medals as the level lights them all. The text must be set afterwards,
    // since SetData writes "100%".
    SetData(100, reward, titleText, descriptionText, static_cast<int>(progressMedals.size()));
    percentage->SetText("FULLY COMPLETE");
    awardCompleteObj->SetActive(true);
    collectAward->SetActive(false);
    transform().SetSiblingIndex(transform().Parent()->ChildCount());
}

void AwardPanel::SetComplete(bool complete) const {
    collectAward->SetActive(complete);
    progressBar->SetActive(!complete);
}

void AwardPanel::ActivateMedals(int level) {
    // The large medal shows the tier being worked on, the small ones those collected: level 1
    // gives silver and one lit medal.
    mainMedal->sprite = level == 0 ? bronzeSprite : level == 1 ? silverSprite : goldSprite;
    for (int i = 0; i < std::ssize(progressMedals); ++i) progressMedals[i]->SetActive(i < level);
}

void AwardPanel::CollectAwardPressed() {
    if (!collectAwardPressed) return;
    // The handler replaces itself while it runs.
    const std::function<void()> collect = collectAwardPressed;
    collect();
    AudioManager::Instance().PlaySound(AudioManager::Instance().MoneyChing);
    progressBar->SetActive(true);
}

}  // namespace tibba
