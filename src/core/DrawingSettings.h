/*
 * Holds the ratio of the screen to the reference layout, which stays at 1 until DetectDimensions
 * measures it.
 */
#pragma once

#include <algorithm>

#include "core/Game.h"

namespace tibba {

/// The screen's size against the reference layout, as last measured.
class DrawingSettings : public Store<DrawingSettings> {
public:
    static constexpr float TargetWidth = Canvas::REFERENCE_SIZE.x;
    static constexpr float TargetHeight = Canvas::REFERENCE_SIZE.y;

    static void DetectDimensions() { Instance().m_factors = Screen::Size() / Canvas::REFERENCE_SIZE; }
    static float WidthMultiplier() { return Instance().m_factors.x; }
    static float HeightMultiplier() { return Instance().m_factors.y; }
    // The smaller ratio lets evenly scaled art fit both ways: 1.5 and 1.2 give 1.2.
    static float ScaleMultiplier() { return std::min(WidthMultiplier(), HeightMultiplier()); }

private:
    Vec2 m_factors{1};
};

}  // namespace tibba
