#pragma once

#include <optional>

#include "engine/input/Input.h"

/// How a window, or a test, hands input to the engine. It shows in Input from the next frame. A touch that begins and
/// ends between two frames is spread over two, so that every phase is seen. Positions are screen pixels.
namespace engine::InputFeed {

void TouchDown(int fingerId, Vec2 position);
void TouchMove(int fingerId, Vec2 position);
void TouchUp(int fingerId, Vec2 position);
/// Ends every touch without a click, as when the window loses focus.
void CancelTouches();
void KeyDown(Key key);
void SetAcceleration(Vec3 acceleration);
/// Where the mouse is, for hover effects and the wheel; none when it has left the window.
void SetHover(std::optional<Vec2> position);
/// In notches; positive scrolls towards the top.
void Wheel(float notches);

/// The rest is for the engine. BeginFrame turns what was fed into this frame's input.
void BeginFrame();
std::optional<Vec2> Hover();
float WheelThisFrame();

}  // namespace engine::InputFeed
