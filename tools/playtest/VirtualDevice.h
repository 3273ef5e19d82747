#pragma once

#include <string>
#include <vector>

#include "engine/Device.h"

namespace playtest {

/// A device whose every fact is a field.
class VirtualDevice : public engine::Device {
public:
    engine::DateTime now{2026, 6, 2, 10};
    bool online = true;
    /// Lets background work race the frames, as on a real device.
    bool realTime = false;
    glm::ivec2 windowSize{540, 960};
    float dpi = 200;
    engine::DeviceFacts facts{"Virtual OS", "Virtual device", "No vendor", "No graphics", 4096, true};
    std::vector<std::string> openedLinks;
    int targetFrameRate = 0;
    bool screenKeptAwake = false;

    /// Lets the date run on with the game's clock.
    void Advance(double seconds) {
        m_spareMilliseconds += seconds * 1000;
        const double whole = std::floor(m_spareMilliseconds);
        now = now + engine::TimeSpan::FromMilliseconds(whole);
        m_spareMilliseconds -= whole;
    }

    engine::DateTime LocalTime() const override { return now; }
    bool IsOnline() const override { return online; }
    const engine::DeviceFacts& Facts() const override { return facts; }
    glm::ivec2 WindowSize() const override { return windowSize; }
    float Dpi() const override { return dpi; }
    bool IsRealTime() const override { return realTime; }
    void OpenLink(const std::string& url) override {
        if (!url.empty()) openedLinks.push_back(url);
    }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }

private:
    double m_spareMilliseconds = 0;
};

}  // namespace playtest
