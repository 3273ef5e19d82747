#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// A state machine of clips. The first state is the entry state.
struct AnimatorController {
    struct State {
        std::string name;
        ClipPtr clip;  // may be none: the state then lasts a second and moves nothing
        bool loop = false;
        std::string speedParameter = {};  // a float parameter, 1 until set, that scales this state's speed
        std::string next = {};            // entered when the clip ends; without one the last pose is held
        float fadeSeconds = 0;            // the cross-fade into this state
    };
    /// Taken when its trigger is set or, without a trigger, while its flag has the given value.
    struct Transition {
        std::string from = {};  // empty for any state
        std::string to;
        std::string trigger = {};
        std::string flag = {};
        bool flagValue = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions = {};
};

/// Plays a controller on its object. Each time it is enabled it starts again in the entry state.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller) : m_controller(std::move(controller)) {}

    float speed = 1;

    /// Triggers are looked at in the order set, in this frame's animation phase; one that no transition takes is
    /// dropped.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return Parameter(name, 0) != 0; }
    void SetFloat(std::string_view name, float value);

    /// Jumps to a state at once. An unknown one is logged.
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const { return CurrentState().name == state; }
    /// Clip lengths since the state was entered; it goes on counting past 1.
    float NormalizedTime() const { return m_time; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;
    const AnimatorController::State& CurrentState() const { return m_controller.states.at(m_state); }
    float Parameter(std::string_view name, float unset) const;
    void TakeTransition(std::string_view trigger);
    bool Enter(std::string_view state, bool fade);
    void Pose(float elapsedSeconds);

    AnimatorController m_controller;
    ClipPlayer m_player;
    std::map<std::string, float, std::less<>> m_parameters;
    std::vector<std::string> m_triggers;
    std::size_t m_state = 0;
    float m_time = 0;
};

}  // namespace engine
