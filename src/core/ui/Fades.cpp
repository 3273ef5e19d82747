/*
 * Runs timed fades on images. FadeAlpha does so in a routine, while FadeInOut and ScaleUp work in
 * two phases: Update measures the time since lastTime, the end of the first phase resets it to
 * begin the second, and the end of the second deactivates the object.
 */
#include "core/ui/Fades.h"

#include "core/motion/Tween.h"

namespace tibba {

namespace {

float SecondsSince(double moment) {
    return static_cast<float>(Time::Now() - moment);
}

}  // namespace

Routine FadeAlpha::StartFade() {
    constexpr float OPAQUE_SECONDS = 0.1f;
    const auto fade = [this](float t) { myImage->color.a = 1 - t; };
    fade(0);
    co_await Seconds(OPAQUE_SECONDS);
    co_await Tween(duration, fade);
}

void FadeInOut::Start() {
    // An overlay that is shown and activated in one go has its first frame after Activate.
    if (isFadingIn) return;
    // Dates the fade-out back to its end, so an Update after this moment hides the object unless
    // Activate comes first.
    lastTime = Time::Now() - fadeOut;
    SetAlpha(0);
}

void FadeInOut::Activate() {
    // Taken before SetAlpha, which builds the new colour from startColour.
    startColour = fadeSprite->color;
    isFadingIn = true;
    lastTime = Time::Now();
    SetAlpha(0);
}

void FadeInOut::Update() {
    const float elapsed = SecondsSince(lastTime);
    const float length = isFadingIn ? fadeIn : fadeOut;
    const float t = Clamp01(elapsed / length);
    SetAlpha(isFadingIn ? t : 1 - t);
    if (elapsed <= length) return;

    lastTime = Time::Now();
    // exchange yields the old flag: the end of a fade-in turns to fading out, and the end of a
    // fade-out deactivates.
    if (!std::exchange(isFadingIn, false)) SetActive(false);
}

void ScaleUp::ActivateScale() {
    isScaling = true;
    lastTime = Time::Now();
    transform().SetLocalScale(0);
    fadeSprite->color = WHITE;
}

void ScaleUp::Update() {
    constexpr float FULL_SCALE = 3440;
    const float elapsed = SecondsSince(lastTime);
    if (isScaling) {
        transform().SetLocalScale(Lerp(0, FULL_SCALE, elapsed / scaleUpTime));
        if (elapsed > scaleUpTime) {
            isScaling = false;
            lastTime = Time::Now();
        }
    } else if (elapsed > fadeDown) {
        lastTime = Time::Now();
        SetActive(false);
    } else {
        fadeSprite->color = WithAlpha(WHITE, Lerp(1, 0, elapsed / fadeDown));
    }
}

}  // namespace tibba
