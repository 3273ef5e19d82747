/*
 * Writes analytics to a local file: each call appends one JSON object through JsonLines, with the
 * time taken from the supplied clock at that moment. Callers see only the AnalyticsService
 * interface, which MakeAnalyticsFile returns.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "platform/services/JsonLines.h"

namespace platform {
namespace {

class AnalyticsFile : public AnalyticsService {
public:
    AnalyticsFile(std::filesystem::path file, std::function<std::string()> now)
        : m_lines(std::move(file)), m_now(std::move(now)) {}

    bool CheckDependencies() override { return m_lines.IsWritable(); }

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        // A reader tells the two sorts of line apart by their keys: "event" here, "screen" for a
        // change of screen.
        m_lines.Append({{"time", m_now()}, {"event", name}, {"parameter", parameter}, {"value", value}});
    }

    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override {
        m_lines.Append({{"time", m_now()}, {"screen", screenName}, {"class", screenClass}});
    }

private:
    JsonLines m_lines;
    std::function<std::string()> m_now;
};

}  // namespace

std::unique_ptr<AnalyticsService> MakeAnalyticsFile(std::filesystem::path file, std::function<std::string()> now) {
    return std::make_unique<AnalyticsFile>(std::move(file), std::move(now));
}

}  // namespace platform
