#pragma once

#include "core/Game.h"

namespace tibba {

/// Drives the animator of the hero's model. A model without one is left alone.
class CharacterAnimator : public Component {
public:
    void UpdateAnimationSpeeds() const;

    void AnimateRun() const { Fire("Run"); }
    void AnimateJump(bool doubleJump) const { Fire(doubleJump ? "JumpFlip" : "Jump"); }
    void AnimateSlide() const { Fire("Slide"); }
    void AnimateAttack() const;
    void AnimateSplatDeath() const { Fire("DeathSplat"); }
    void AnimateTripDeath() const { Fire("DeathTrip"); }

protected:
    void Start() override;

private:
    void Update() override;
    void Fire(std::string_view trigger) const;

    Ref<Animator> animator;
};

}  // namespace tibba
