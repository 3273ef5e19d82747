#pragma once

#include "core/Game.h"

namespace tibba {

class Awards;

/// One row of the awards screen.
class AwardPanel : public Component {
public:
    Ref<Text> percentage, gemReward, title, description;
    Ref<Slider> progressBar;
    Ref<Button> collectAward;
    Ref<GameObject> awardCompleteObj;
    /// One for each collected tier.
    std::vector<Ref<GameObject>> progressMedals;
    Ref<Image> mainMedal;
    Sprite bronzeSprite, silverSprite, goldSprite;

    std::function<void()> collectAwardPressed;
    Awards* Award = nullptr;  // owned by the award manager

    void SetData(int percent, int reward, const std::string& titleText, const std::string& descriptionText, int level);
    void SetDataFullyComplete(int reward, const std::string& titleText, const std::string& descriptionText);
    /// Swaps the progress bar for the collect button.
    void SetComplete(bool complete) const;
    void ActivateMedals(int level);
    void CollectAwardPressed();

protected:
    void Awake() override;
};

}  // namespace tibba
