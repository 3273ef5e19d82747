#pragma once

#include "core/Game.h"

namespace tibba {

/// Slides a panel on and off the screen, each way in the time of one menu transition.
class PanelSlider : public Widget {
public:
    Vec2 onScreenPosition{0};
    Vec2 offScreenPosition{0};
    /// The end that the panel was last sent to.
    bool isOn = false;

    /// Does nothing while the panel is inactive. An earlier slide is not stopped.
    void SlidePanel(bool slideOn);
    void SetPanel(bool setOn);
    RectTransform& GetRect() const { return rectTransform(); }

private:
    Routine Slide(Vec2 start, Vec2 target);
};

}  // namespace tibba
