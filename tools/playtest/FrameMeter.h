#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Graphics.h"

namespace playtest {

/// Of this process, as the operating system counts it.
double ResidentMegabytes();

/// What frames cost.
class FrameMeter {
public:
    void Record(double milliseconds, engine::Graphics::FrameStats drawing);
    /// One JSON line on the frames since the last report.
    std::string TakeReport();

private:
    std::vector<float> m_milliseconds;
    engine::Graphics::FrameStats m_most;
};

}  // namespace playtest
