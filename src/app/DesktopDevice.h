/*
 * Answers the engine's questions about the machine: the facts stay as the constructor read them,
 * while the time and the window's size are asked for anew.
 */
#pragma once

#include <chrono>

#include "engine/Device.h"
#include "platform/Window.h"

namespace app {

/// The real machine, seen through the game's window.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(const platform::Window& window);

    int TargetFrameRate() const { return m_targetFrameRate; }

    engine::DateTime LocalTime() const override;
    bool IsOnline() const override;
    const engine::DeviceFacts& Facts() const override { return m_facts; }
    glm::ivec2 WindowSize() const override;
    float Dpi() const override;
    bool IsRealTime() const override { return true; }
    void OpenLink(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake(bool awake) override;

private:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    // Not owned, so the window must outlive the device; GameLoop declares it first for that
    // reason.
    const platform::Window& m_window;
    engine::DeviceFacts m_facts;
    int m_targetFrameRate = DEFAULT_FRAME_RATE;
    mutable bool m_isOnline = false;
    // Starts at the clock's epoch, so the first IsOnline asks the system.
    mutable std::chrono::steady_clock::time_point m_nextNetworkCheck;
};

}  // namespace app
