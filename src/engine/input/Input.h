#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels from the bottom left
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is also the device's back key.
enum class Key { Escape, Space, LeftArrow, RightArrow, UpArrow, DownArrow, A, D, P, Q, R, T };

/// This frame's input.
namespace Input {

const std::vector<Touch>& Touches();
/// A finger or the mouse button went down in this frame.
bool PointerWentDown();
bool KeyWentDown(Key key);
/// In g, x to the right of the screen.
Vec3 Acceleration();

}  // namespace Input
}  // namespace engine
