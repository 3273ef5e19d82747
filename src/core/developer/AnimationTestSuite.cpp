#include "core/developer/AnimationTestSuite.h"

namespace tibba {

void AnimationTestSuite::Start() {
    GetCharacterAnimators();
    Connect(*runButton, "Run");
    Connect(*slideButton, "Slide");
    Connect(*jumpButton, "Jump");
    Connect(*jumpFlipButton, "JumpFlip");
    Connect(*kickButton, "Kick");
    Connect(*backflipButton, "Backflip");
    Connect(*punchButton, "Punch");
    Connect(*deathSplatButton, "DeathSplat");
    Connect(*deathTripButton, "DeathTrip");
    fartButton->onClick.Add(this, &AnimationTestSuite::FartAnimationOnClick);
}

void AnimationTestSuite::GetCharacterAnimators() {
    for (const Transform* child : characterHolder->Children()) {
        characterAnimators.emplace_back(child->gameObject().GetComponent<Animator>());
    }
}

void AnimationTestSuite::Connect(Button& button, std::string_view trigger) {
    button.onClick.Add(this, [this, trigger] {
        for (const Ref<Animator>& animator : characterAnimators) animator->SetTrigger(trigger);
    });
}

void AnimationTestSuite::FartAnimationOnClick() {
    SetFarting(true);
    StartRoutine(StopFarting());
}

Routine AnimationTestSuite::StopFarting() {
    constexpr float FART_SECONDS = 3;
    co_await Seconds(FART_SECONDS);
    SetFarting(false);
}

void AnimationTestSuite::SetFarting(bool farting) const {
    for (const Ref<Animator>& animator : characterAnimators) animator->SetBool("IsFarting", farting);
}

}  // namespace tibba
