#pragma once

#include <filesystem>

#include "engine/graphics/Sky.h"

namespace engine {

class GameObject;

/// Drawing. Only Draw and Capture need a GL context, which must then stay current until the application is destroyed.
namespace Graphics {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

void SetSky(Sky sky);
const Sky& GetSky();

/// Gets the pictures and meshes of the object and its descendants, active or not, ready over the next drawn frames, so
/// that showing them later costs nothing.
void Preload(GameObject& object);
void Preload(Sprite texture);

/// Draws the world and the canvas into the window.
FrameStats Draw();
/// Blocks until the drawing is really done, for measuring it.
void Finish();
/// Draws the screen, anti-aliased, into a bitmap.
platform::Bitmap Capture();
/// Writes a PNG of the screen with the next Draw. A failure is logged.
void RequestScreenshot(std::filesystem::path file);

}  // namespace Graphics
}  // namespace engine
