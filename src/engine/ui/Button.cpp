/*
 * Gives controls their visible response to hovering, pressing and disabling. Animate moves m_scale
 * towards the state's target and picks the state sprite, Restyle applies the scale and tint, and a
 * toggle adds a value with its checkmark and event.
 */
#include "engine/ui/Button.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float HOVERED_SCALE = 1.04f;
constexpr float PRESSED_SCALE = 0.93f;
constexpr float BOUNCE_RATE = 25;
constexpr Color PRESSED_TINT{0.88f, 0.88f, 0.88f, 1};

}  // namespace

void Selectable::Restyle(WidgetStyle& style) const {
    style.greyed = style.greyed || (!interactable && !spriteState.disabled);
    if (!bounces) return;
    if (isPressed && interactable) style.tint *= PRESSED_TINT;
    const Vec2 centre = rectTransform().LocalRect().Centre();
    // Keeps the centre in place: at 50 with scale 0.93 the shift is 3.5, and 3.5 + 46.5 is 50
    // again.
    style.toCanvas *= Compose(Vec3(centre * (1 - m_scale), 0), {}, Vec3(m_scale));
}

void Selectable::OnDisable() {
    isHovered = isPressed = false;
    m_scale = 1;
}

void Selectable::Animate() {
    const float target = !interactable ? 1 : isPressed ? PRESSED_SCALE : isHovered ? HOVERED_SCALE : 1;
    m_scale = Lerp(m_scale, target, BOUNCE_RATE * Time::RealDelta());
    ShowStateSprite();
}

void Selectable::ShowStateSprite() {
    const Sprite& sprite = !interactable ? spriteState.disabled
                           : isPressed   ? spriteState.pressed
                           : isHovered   ? spriteState.highlighted
                                         : Sprite();
    // Only a change of state touches the face, so an override that the game set stays.
    if (std::exchange(m_stateSprite, sprite) != sprite && image) image->overrideSprite = sprite;
}

void Toggle::SetIsOn(bool on) {
    // An unchanged value returns here, so a listener that sets the same value again does not raise
    // the event in a loop.
    if (std::exchange(m_isOn, on) == on) return;
    ShowCheckmark();
    onValueChanged(on);
}

void Toggle::ShowCheckmark() const {
    if (checkmark) checkmark->SetActive(m_isOn);
}

}  // namespace engine
