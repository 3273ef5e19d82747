/*
 * Runs a state machine over clips. Animate first takes transitions for the waiting triggers, then
 * one that needs no trigger, and only then advances the time, poses the object and follows the
 * state's next link. Every change of state goes through Enter, which restarts the time and the
 * clip player.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    // A trigger set while disabled is lost, just as OnDisable drops the waiting ones.
    if (IsActiveAndEnabled()) m_triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(m_triggers, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    m_parameters.insert_or_assign(std::string(name), value);
}

float Animator::Parameter(std::string_view name, float unset) const {
    const auto found = m_parameters.find(name);
    return found != m_parameters.end() ? found->second : unset;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Enter(state, false)) return;
    m_time = normalizedTime;
    // Shows the new pose at once instead of at the next Animate.
    Pose(0);
}

void Animator::OnEnable() {
    Play(m_controller.states.at(0).name);
}

void Animator::OnDisable() {
    m_triggers.clear();
}

void Animator::Animate() {
    // A later trigger sees the state that an earlier one entered, so two triggers can pass through
    // two states in one frame.
    for (const std::string& trigger : std::exchange(m_triggers, {})) TakeTransition(trigger);
    TakeTransition({});

    const AnimatorController::State& state = CurrentState();
    // Taken before the time moves: a clip going from 0.9 to 1.1 is still posed once at its end,
    // and left alone from the next frame on.
    const bool wasHolding = !state.loop && m_time >= 1;
    const float length = state.clip && state.clip->seconds > 0 ? state.clip->seconds : 1;
    // The time counts clip lengths: 0.1 seconds of a 2-second clip, at speed 1 and a parameter of
    // 0.5, add 0.025.
    m_time += Time::Delta() * speed * Parameter(state.speedParameter, 1) / length;
    if (!wasHolding) Pose(Time::Delta());
    if (m_time >= 1 && !state.next.empty()) Enter(state.next, true);
}

void Animator::TakeTransition(std::string_view trigger) {
    for (const AnimatorController::Transition& transition : m_controller.transitions) {
        if (transition.trigger != trigger || !(transition.from.empty() || IsInState(transition.from))) continue;
        if (!transition.flag.empty() && GetBool(transition.flag) != transition.flagValue) continue;
        // A flag holds for many frames, and without this check its state would be entered anew in
        // each and never get past its start. A trigger may restart the current state.
        if (trigger.empty() && IsInState(transition.to)) continue;
        Enter(transition.to, true);
        return;
    }
}

bool Animator::Enter(std::string_view state, bool fade) {
    const auto found = std::ranges::find(m_controller.states, state, &AnimatorController::State::name);
    if (found == m_controller.states.end()) {
        Log::Error("The animator of '{}' has no state '{}'", gameObject().name, state);
        // The current state, its time and its clip stay as they were.
        return false;
    }
    m_state = static_cast<std::size_t>(found - m_controller.states.begin());
    m_time = 0;
    m_player.Begin(gameObject(), found->clip, fade ? found->fadeSeconds : 0);
    return true;
}

void Animator::Pose(float elapsedSeconds) {
    // A looping state wraps, 2.25 to 0.25; the others stay at 1.
    m_player.Pose(gameObject(), CurrentState().loop ? glm::fract(m_time) : Clamp01(m_time), elapsedSeconds);
}

}  // namespace engine
