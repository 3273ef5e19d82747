#pragma once

#include <chrono>

#include "app/DesktopDevice.h"
#include "engine/Application.h"
#include "platform/Window.h"
#include "platform/WindowEvents.h"

namespace app {

/// The game in a window: events in, frames out, on the real clock.
class GameLoop {
public:
    /// Throws, with a line for the player, when the game cannot start.
    explicit GameLoop(engine::ApplicationConfig config);

    /// Returns when the player or the system asks to quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const platform::WindowEvent& event);
    void RunFrame(float seconds);
    void FeedTilt(float seconds);
    /// Sleeps until the next frame is due, and returns that frame's length in seconds.
    float AwaitFrame();

    platform::Window m_window;
    DesktopDevice m_device;
    engine::Application m_application;
    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_frameDue = Clock::now();
    float m_keyboardTilt = 0;
};

}  // namespace app
