/*
 * Connects the engine's device interface to the platform layer. The constructor reads the fixed
 * facts once and starts the accelerometer on the way. Later calls go to the system or the window
 * as they are made, except that IsOnline reuses its last answer for a while. The frame rate is
 * only stored here, for GameLoop to pace itself by.
 */
#include "app/DesktopDevice.h"

#include <algorithm>
#include <ctime>

#include "engine/base/Log.h"
#include "platform/System.h"

namespace app {
namespace {

using namespace std::chrono;

constexpr seconds NETWORK_CHECK_PERIOD{2};
/// The window stands in for a phone's screen, so a swipe is the same share of it at any size.
constexpr float SCREEN_HEIGHT_INCHES = 4.8f;

}  // namespace

DesktopDevice::DesktopDevice(const platform::Window& window)
    : m_window(window),
      m_facts{
          .operatingSystem = platform::System::OperatingSystem(),
          .model = platform::System::Model(),
          .graphicsVendor = platform::Window::GraphicsVendor(),
          .graphicsName = platform::Window::GraphicsName(),
          .memoryMegabytes = platform::System::MemoryMegabytes(),
          .hasAccelerometer = platform::System::StartAccelerometer(),
      } {}

engine::DateTime DesktopDevice::LocalTime() const {
    const system_clock::time_point now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // Adds the fraction that time_t leaves out: at 12:34:56.25 this is 56 + 0.25, counted from
    // 12:34.
    const duration<double> sinceMinute = seconds(local.tm_sec) + (now - system_clock::from_time_t(wholeSeconds));
    return engine::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min)
        .AddSeconds(sinceMinute.count());
}

bool DesktopDevice::IsOnline() const {
    if (steady_clock::now() >= m_nextNetworkCheck) {
        m_isOnline = platform::System::HasNetwork();
        // Reads the clock again, so that the period runs from the end of a slow query.
        m_nextNetworkCheck = steady_clock::now() + NETWORK_CHECK_PERIOD;
    }
    return m_isOnline;
}

glm::ivec2 DesktopDevice::WindowSize() const {
    const platform::PixelSize size = m_window.Size();
    return {size.width, size.height};
}

float DesktopDevice::Dpi() const {
    // A window 960 pixels high gives 960 / 4.8 = 200.
    return static_cast<float>(WindowSize().y) / SCREEN_HEIGHT_INCHES;
}

void DesktopDevice::OpenLink(const std::string& url) {
    if (!url.empty() && !platform::System::OpenLink(url)) engine::Log::Warning("Cannot open the link {}", url);
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
    // Keeps the rate above zero, because GameLoop::AwaitFrame divides by it.
    m_targetFrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    platform::System::KeepScreenAwake(awake);
}

}  // namespace app
