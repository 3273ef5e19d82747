/*
 * Collects the time of each frame and the highest drawing counts, and condenses them into one line
 * of JSON. Taking a report also empties the meter, so each report covers its own stretch of
 * frames, while the object count and the memory are read at that moment.
 */
#include "playtest/FrameMeter.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "engine/scene/GameObject.h"

namespace playtest {
namespace {

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Nearest rank in ascending samples, for a fraction above 0 and up to 1. Of 10 samples, 0.5 gives
// index 4 and 0.99 gives ceil(9.9) - 1 = 9, the largest.
double Percentile(const std::vector<float>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1];
}

}  // namespace

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are counts of pages. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

void FrameMeter::Record(double milliseconds, engine::Graphics::FrameStats drawing) {
    m_milliseconds.push_back(static_cast<float>(milliseconds));
    // Each maximum is kept by itself, so the two may come from different frames.
    m_most.drawCalls = std::max(m_most.drawCalls, drawing.drawCalls);
    m_most.triangles = std::max(m_most.triangles, drawing.triangles);
}

std::string FrameMeter::TakeReport() {
    std::vector<float> times = std::exchange(m_milliseconds, {});
    const engine::Graphics::FrameStats most = std::exchange(m_most, {});
    std::ranges::sort(times);
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    return nlohmann::ordered_json{
        {"frames", times.size()},
        {"frame_ms_mean", Rounded(times.empty() ? 0 : total / static_cast<double>(times.size()))},
        {"frame_ms_p50", Rounded(Percentile(times, 0.5))},
        {"frame_ms_p99", Rounded(Percentile(times, 0.99))},
        {"frame_ms_max", Rounded(Percentile(times, 1))},
        {"draw_calls_max", most.drawCalls},
        {"triangles_max", most.triangles},
        {"objects", engine::AllObjects().size()},
        {"rss_mb", Rounded(ResidentMegabytes())},
    }
        .dump();
}

}  // namespace playtest
