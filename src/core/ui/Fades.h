#pragma once

#include "core/Game.h"

namespace tibba {

/// Fades an image out each time it is enabled.
class FadeAlpha : public Component {
public:
    float duration = 1;
    Ref<Image> myImage;

    void Fade() { StartRoutine(StartFade()); }

protected:
    void OnEnable() override { Fade(); }

private:
    Routine StartFade();
};

/// An overlay that fades in, fades out and deactivates itself.
class FadeInOut : public Component {
public:
    float fadeIn = 1;
    float fadeOut = 0.5f;
    Ref<Image> fadeSprite;

    /// The caller activates the object.
    void Activate();

protected:
    void Start() override;

private:
    void Update() override;
    void SetAlpha(float alpha) const { fadeSprite->color = WithAlpha(startColour, alpha); }

    Color startColour{0};
    bool isFadingIn = false;
    double lastTime = 0;  // when this phase began
};

/// Grows an image until it fills the screen, then fades it out and deactivates itself.
class ScaleUp : public Component {
public:
    Ref<Image> fadeSprite;
    float scaleUpTime = 1;
    float fadeDown = 3;

    void ActivateScale();

protected:
    void Start() override { ActivateScale(); }

private:
    void Update() override;

    bool isScaling = true;
    double lastTime = 0;  // when this phase began
};

}  // namespace tibba
