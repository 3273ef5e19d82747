/*
 * Shows a value as a bar and sets it from the pointer; both go through the value's one setter,
 * which reports only real changes.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::round(value);
    // Comparing not-a-number gives false, which leads to minValue.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool changes = std::exchange(m_value, value) != value;
    ShowValue();
    if (changes) onValueChanged(value);
}

void Slider::OnPress(Vec2 point) {
    const Rect rect = rectTransform().WorldRect();
    SetValue(Lerp(minValue, maxValue, ((point - rect.min) / rect.Size())[vertical]));
}

void Slider::ShowValue() const {
    if (!fill) return;
    Vec2 filled(1);
    filled[vertical] = Clamp01((m_value - minValue) / (maxValue - minValue));
    fill->SetAnchors({}, filled);
}

}  // namespace engine
