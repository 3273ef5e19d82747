#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct WindowEvent {
    enum class Kind {
        Quit,  // the window was closed, or the process got SIGTERM or SIGINT
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        FingerDown,
        FingerMoved,
        FingerUp,
        MouseMoved,
        MouseLeft,
        Wheel,
        KeyDown,
    };
    /// The finger that the left mouse button stands for.
    static constexpr int MOUSE_FINGER = 0;

    Kind kind = Kind::Quit;
    int finger = MOUSE_FINGER;
    /// In fractions of the window from its bottom left; for the wheel, y is in notches.
    float x = 0;
    float y = 0;
    /// "Escape", "Left", "A", ...
    std::string key;
};

// These need a Window.

/// The oldest event that is waiting.
std::optional<WindowEvent> NextWindowEvent();
/// Sleeps until there may be one.
void WaitForWindowEvent(std::chrono::milliseconds atMost);
bool IsKeyHeld(const char* key);

}  // namespace platform
