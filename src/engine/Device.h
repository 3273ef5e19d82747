#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace engine {

struct DeviceFacts {
    std::string operatingSystem;
    std::string model;
    std::string graphicsVendor;
    std::string graphicsName;
    int memoryMegabytes = 0;
    bool hasAccelerometer = false;
};

/// The machine the game runs on: a desktop window, or a virtual one that a test controls.
class Device {
public:
    /// The running application's.
    static Device& Current();
    virtual ~Device() = default;

    virtual DateTime LocalTime() const = 0;
    /// Cheap enough to ask every frame.
    virtual bool IsOnline() const = 0;
    virtual const DeviceFacts& Facts() const = 0;
    /// The whole drawable in pixels, side bars included.
    virtual glm::ivec2 WindowSize() const = 0;
    /// The density that gestures are measured in.
    virtual float Dpi() const = 0;
    /// False when time is simulated, so that the engine waits for background work rather than race it.
    virtual bool IsRealTime() const = 0;

    /// Hands the link to the system. An empty one is ignored.
    virtual void OpenLink(const std::string& url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
};

/// What lies between the side bars of a window wider than 3:4, in pixels.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}
/// The width of the left side bar.
int Left();

}  // namespace Screen
}  // namespace engine
