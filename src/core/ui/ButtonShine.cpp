/*
 * Moves a shine across a button in a loop, from one shine width left of its place to one width
 * right. Init must measure before AnimateShine runs, as the sweep reads the four offsets stored
 * there. StepSweep then moves the shine once a frame and, if animateSize is set, resizes the
 * button.
 */
#include "core/ui/ButtonShine.h"

namespace tibba {

namespace {

constexpr float INIT_DELAY = 0.01f;
/// A sweep's progress at its end.
constexpr float SWEEP_END = 0.5f;
constexpr float SQUEEZED_SIZE = 0.05f;

Vec2 SnappedSize(const RectTransform& rect) {
    // Rounds in pixels, then goes back to units: at a scale of 2, 10.3 becomes 20.6, then 21, then
    // 10.5.
    const float pixelsPerUnit = Canvas::ScaleFactor();
    return glm::round(rect.Size() * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

void ButtonShine::SetDoAnimation(bool doAnimation) {
    _doAnimation = doAnimation;
    if (doAnimation) {
        StartRoutine(AnimateShine());
    } else {
        StopAllRoutines();
    }
}

Routine ButtonShine::InitSoon() {
    co_await Seconds(INIT_DELAY);
    Init();
}

void ButtonShine::Init() {
    const Vec2 travel{GetShineWidth(), 0};
    // These must be read before SetOffsets moves the shine. Offsets 0 and 100 with a width of 100
    // start at -100 and 0 and end at 100 and 200.
    offsetMinStart = shineTransform->OffsetMin() - travel;
    offsetMinEnd = shineTransform->OffsetMin() + travel;
    offsetMaxStart = shineTransform->OffsetMax() - travel;
    offsetMaxEnd = shineTransform->OffsetMax() + travel;
    shineTransform->SetOffsets(offsetMinStart, offsetMaxStart);
    if (_doAnimation) StartRoutine(AnimateShine());
}

float ButtonShine::GetShineWidth() const {
    const float width = SnappedSize(*shineTransform).x;
    Log::Info("Shine:: width = {}", width);
    return width;
}

Vec2 ButtonShine::GetButtonSize() const {
    return SnappedSize(*buttonTransform);
}

Routine ButtonShine::AnimateShine() {
    const Vec2 baseButtonSize = GetButtonSize();
    while (_doAnimation) {
        const Vec2 min = shineTransform->OffsetMin();
        const Vec2 max = shineTransform->OffsetMax();
        Log::Debug("Shine:: offsetMin = ({}, {}), offsetMax = ({}, {})", min.x, min.y, max.x, max.y);
        shineTransform->SetOffsets(offsetMinStart, offsetMaxStart);
        // The steps approach the base size without surely reaching it, so each sweep sets it anew.
        buttonTransform->SetSizeDelta(baseButtonSize);

        float progress = 0;
        while (progress < SWEEP_END) {
            progress += Time::Delta() / animationSpeed;
            StepSweep(progress, baseButtonSize);
            co_await NextFrame();
        }
    }
}

// Each step covers `progress` of the way that is left, so the shine speeds up and then eases out.
void ButtonShine::StepSweep(float progress, Vec2 baseButtonSize) const {
    // Steps compound: from 0 towards 100, a progress of 0.1 and then 0.2 gives 10 and then 28.
    shineTransform->SetOffsets(Lerp(shineTransform->OffsetMin(), offsetMinEnd, progress),
                               Lerp(shineTransform->OffsetMax(), offsetMaxEnd, progress));
    if (!animateSize || progress == SWEEP_END / 2) return;
    // Shrinks towards 5% of the base size in the first half and grows back in the second.
    const Vec2 target = progress < SWEEP_END / 2 ? baseButtonSize * SQUEEZED_SIZE : baseButtonSize;
    buttonTransform->SetSizeDelta(Lerp(buttonTransform->SizeDelta(), target, progress));
}

}  // namespace tibba
