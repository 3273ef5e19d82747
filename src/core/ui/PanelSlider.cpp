/*
 * Moves a panel between two anchored positions, either at once or through a routine that
 * interpolates between them.
 */
#include "core/ui/PanelSlider.h"

#include "core/motion/Tween.h"
#include "menus/NMenuManager.h"

namespace tibba {

void PanelSlider::SlidePanel(bool slideOn) {
    if (!gameObject().IsActiveInHierarchy()) return;
    StartRoutine(slideOn ? Slide(offScreenPosition, onScreenPosition) : Slide(onScreenPosition, offScreenPosition));
    // Set as the slide starts, so it names the goal while the panel is still on its way.
    isOn = slideOn;
}

void PanelSlider::SetPanel(bool setOn) {
    GetRect().SetAnchoredPosition(setOn ? onScreenPosition : offScreenPosition);
    isOn = setOn;
}

Routine PanelSlider::Slide(Vec2 start, Vec2 target) {
    return Tween(NMenuManager::TRANSITION_DURATION,
                 [this, start, target](float t) { GetRect().SetAnchoredPosition(Lerp(start, target, t)); });
}

}  // namespace tibba
