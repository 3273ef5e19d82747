#pragma once

#include "core/Game.h"

namespace tibba {

/// Sweeps a streak of light across a button, again and again.
class ButtonShine : public Component {
public:
    Ref<RectTransform> shineTransform, buttonTransform;
    /// A sweep lasts half this many seconds.
    float animationSpeed = 0.5f;
    /// Also squeezes the button during each sweep.
    bool animateSize = false;
    /// For layouts. Once running, use SetDoAnimation.
    bool _doAnimation = false;

    bool DoAnimation() const { return _doAnimation; }
    void SetDoAnimation(bool doAnimation);
    /// Measures the shine and puts it at its start. Runs by itself just after the first frame.
    void Init();
    /// Both are snapped to the screen's pixels.
    float GetShineWidth() const;
    Vec2 GetButtonSize() const;
    Routine AnimateShine();

protected:
    void Start() override { StartRoutine(InitSoon()); }

private:
    Routine InitSoon();
    void StepSweep(float progress, Vec2 baseButtonSize) const;

    Vec2 offsetMinStart, offsetMinEnd, offsetMaxStart, offsetMaxEnd;
};

/// Starts a button's pulse each time it is enabled.
class ButtonShineController : public Component {
public:
    Ref<Animator> anim;

protected:
    void OnEnable() override { anim->SetBool("Pulse", true); }
};

}  // namespace tibba
