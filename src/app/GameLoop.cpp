/*
 * Drives the game on one thread. Each turn of Run waits for the frame's due time, hands the queued
 * window events to the engine, and then, unless paused, feeds the tilt, ticks, draws and presents.
 * Events come before the tick, so a frame acts on the newest input. The frame length that
 * AwaitFrame measures is the step for both the tilt and the tick.
 */
#include "app/GameLoop.h"

#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyNames.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace app {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using platform::WindowEvent;

constexpr int ICON_WIDTH = 128;
constexpr auto MINIMISED_NAP = 250ms;
/// A frame this close to its nominal length counts as exact, so that the scheduler's jitter does not shake the picture.
constexpr auto JITTER = 2ms;

constexpr float KEY_TILT_G = 0.4f;
constexpr float KEY_TILT_EASE_SECONDS = 0.06f;

Vec2 ScreenPosition(const WindowEvent& event) {
    // Event coordinates are fractions of the window. With a window 1000 wide and Screen::Left() at
    // 100, x = 0.5 becomes 500 - 100 = 400.
    return Vec2(event.x, event.y) * Vec2(Device::Current().WindowSize()) - Vec2(Screen::Left(), 0);
}

void FeedFinger(void (*feed)(int, Vec2), const WindowEvent& event) {
    feed(event.finger, ScreenPosition(event));
    // The mouse also arrives as a finger, and its hover point has to follow while it presses or
    // drags.
    if (event.finger == WindowEvent::MOUSE_FINGER) InputFeed::SetHover(ScreenPosition(event));
}

}  // namespace

GameLoop::GameLoop(ApplicationConfig config)
    : m_window("Tovi Tibba Run"), m_device(m_window), m_application(std::move(config), m_device) {
    // The config has been moved into the application by now, so the folder is read from there.
    const std::optional<std::string> icon = platform::ReadFile(Application::Config().assetDir / "pictures/appIcon.svg");
    m_window.SetIcon(platform::Bitmap::RasterizeSvg(icon.value_or(""), ICON_WIDTH));
}

void GameLoop::Run() {
    while (!m_application.IsQuitRequested()) {
        if (m_application.IsPaused()) platform::WaitForWindowEvent(MINIMISED_NAP);
        // Runs while paused too, which keeps m_lastFrame moving: the first frame after a pause
        // does not carry the whole pause as its length.
        const float seconds = AwaitFrame();
        while (const std::optional<WindowEvent> event = platform::NextWindowEvent()) Handle(*event);
        // Asked again, because the events just handled may have paused or resumed the game.
        if (!m_application.IsPaused()) RunFrame(seconds);
    }
}

void GameLoop::RunFrame(float seconds) {
    FeedTilt(seconds);
    m_application.Tick(seconds);
    Graphics::Draw();
    m_window.Present();
}

float GameLoop::AwaitFrame() {
    const Clock::duration period = Clock::duration(1s) / m_device.TargetFrameRate();
    // A late frame is not made up for with a burst of short ones.
    m_frameDue = std::max(m_frameDue + period, Clock::now());
    // Returns at once when the frame is late, since its due time was then moved up to the present.
    std::this_thread::sleep_until(m_frameDue);
    const Clock::time_point now = Clock::now();
    const Clock::duration length = now - std::exchange(m_lastFrame, now);
    // At 60 frames a second the period is about 16.7 ms: a frame of 17.9 ms is reported as 16.7,
    // one of 25 ms as 25.
    return std::chrono::duration<float>(std::chrono::abs(length - period) < JITTER ? period : length).count();
}

void GameLoop::Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    switch (event.kind) {
        case Quit:
            return Application::Quit();
        case Minimised:
        case Restored:
            return m_application.SetPaused(event.kind == Minimised);
        case FocusGained:
        case FocusLost:
            return m_application.SetFocused(event.kind == FocusGained);
        case FingerDown:
            return FeedFinger(InputFeed::TouchDown, event);
        case FingerMoved:
            return FeedFinger(InputFeed::TouchMove, event);
        case FingerUp:
            return FeedFinger(InputFeed::TouchUp, event);
        case MouseMoved:
            return InputFeed::SetHover(ScreenPosition(event));
        case MouseLeft:
            return InputFeed::SetHover(std::nullopt);
        case Wheel:
            return InputFeed::Wheel(event.y);
        case KeyDown:
            // A key that the engine has no name for is dropped.
            if (const std::optional<Key> key = KeyNamed(event.key)) InputFeed::KeyDown(*key);
    }
}

void GameLoop::FeedTilt(float seconds) {
    if (m_device.Facts().hasAccelerometer) {
        const auto [x, y, z] = platform::System::Acceleration();
        return InputFeed::SetAcceleration({x, y, z});
    }
    // Holding both keys cancels out to 0.
    const float target = (platform::IsKeyHeld("X") ? KEY_TILT_G : 0) - (platform::IsKeyHeld("Z") ? KEY_TILT_G : 0);
    // The exponential makes the easing independent of the frame rate. After 0.06 s about 37% of
    // the gap is left, so a tilt going from 0 to 0.4 has reached about 0.25.
    m_keyboardTilt = Lerp(target, m_keyboardTilt, std::exp(-seconds / KEY_TILT_EASE_SECONDS));
    InputFeed::SetAcceleration({m_keyboardTilt, 0, 0});
}

}  // namespace app
