/*
 * Turns the run's pace into animator parameters and starts each move by firing a named trigger.
 * Start looks the animator up, and the other methods share that reference.
 */
#include "run/CharacterAnimator.h"

#include <array>

#include "core/GameData.h"
#include "core/QFUtility.h"
#include "run/GamePlayer.h"

namespace tibba {

void CharacterAnimator::Start() {
    animator = gameObject().GetComponent<Animator>();
}

void CharacterAnimator::Update() {
    // A jump or a slide that was paused must go on from where it stood.
    if (animator) animator->speed = GameData::GameState() == GameState::Pause ? 0 : 1;
}

void CharacterAnimator::UpdateAnimationSpeeds() const {
    if (!animator) return;
    const float timeFactor = GamePlayer::Instance().PlayerUpdateTimeMultiplier;
    // Capped at 1: a time factor of 0.4 slows jumps and slides to 0.4 of their pace, while a
    // factor of 2 leaves them unchanged.
    const float slowing = std::min(timeFactor, 1.0f);
    // The run also scales with PlayerRunSpeed, so her stride quickens as she covers ground faster.
    animator->SetFloat("RunMultiplier", timeFactor * GameConstants::AnimationSpeedRun * GameData::PlayerRunSpeed());
    animator->SetFloat("JumpMultiplier", slowing * GameConstants::AnimationSpeedJump);
    animator->SetFloat("SlideMultiplier", slowing * GameConstants::AnimationSpeedSlide());
    animator->SetFloat("AttackMultiplier", timeFactor * GameConstants::AnimationSpeedAttack);
}

void CharacterAnimator::AnimateAttack() const {
    static constexpr std::array ATTACKS{"Punch", "Backflip", "Kick"};
    Fire(QFUtility::RandomFromArray(ATTACKS));
}

void CharacterAnimator::Fire(std::string_view trigger) const {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace tibba
