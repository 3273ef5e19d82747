#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A value shown as a bar. It is a progress bar unless `interactable` is switched on.
class Slider : public Control {
public:
    Slider() { interactable = false; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Stretched over the filled share of its parent.
    Ref<RectTransform> fill;
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamped to the range; not-a-number gives the minimum.
    void SetValue(float value);

    bool Drags() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 /*delta*/) override { OnPress(point); }

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue() const;

    float m_value = 0;
};

}  // namespace engine
