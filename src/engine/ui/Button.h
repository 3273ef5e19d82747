#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// A control that swells under the mouse, sinks when pressed and turns grey, with all that is on it, when disabled.
class Selectable : public Control {
public:
    struct SpriteState {
        Sprite highlighted;
        Sprite pressed;
        Sprite selected;
        Sprite disabled;
    };

    /// The face, which shows the sprite of the current state where one is given.
    Ref<Image> image;
    SpriteState spriteState;
    /// Off for large or invisible areas, which should not move.
    bool bounces = true;

    void Restyle(WidgetStyle& style) const override;

protected:
    void OnDisable() override;

private:
    void Animate() override;
    void ShowStateSprite();

    float m_scale = 1;
    Sprite m_stateSprite;
};

class Button : public Selectable {
public:
    Event<> onClick;

    void OnClick() override { onClick(); }
};

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Active while the toggle is on. May be none.
    Ref<GameObject> checkmark;

    bool IsOn() const { return m_isOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void OnClick() override { SetIsOn(!m_isOn); }

protected:
    void Awake() override { ShowCheckmark(); }

private:
    void ShowCheckmark() const;

    bool m_isOn = true;
};

}  // namespace engine
