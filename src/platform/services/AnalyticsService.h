#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether the service can work at all.
    virtual bool CheckDependencies() = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) = 0;
};

/// Keeps the events as JSON lines, each stamped with what `now` says.
std::unique_ptr<AnalyticsService> MakeAnalyticsFile(std::filesystem::path file, std::function<std::string()> now);

}  // namespace platform
