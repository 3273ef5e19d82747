#pragma once

#include "core/Game.h"

namespace tibba {

/// Buttons that play each of the hero's clips on a row of costumes.
class AnimationTestSuite : public Component {
public:
    /// Each of its children carries an Animator.
    Ref<Transform> characterHolder;
    Ref<Button> runButton, slideButton, jumpButton, jumpFlipButton, kickButton, backflipButton, punchButton;
    Ref<Button> deathSplatButton, deathTripButton, fartButton;

protected:
    void Start() override;

private:
    void GetCharacterAnimators();
    void Connect(Button& button, std::string_view trigger);
    void FartAnimationOnClick();
    Routine StopFarting();
    void SetFarting(bool farting) const;

    std::vector<Ref<Animator>> characterAnimators;
};

}  // namespace tibba
