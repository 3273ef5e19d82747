#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class CrashLog {
public:
    virtual ~CrashLog() = default;

    /// Whether the service can work at all.
    virtual bool CheckDependencies() = 0;
    /// Context for whoever reads about a later crash.
    virtual void Log(std::string_view line) = 0;
    virtual void RecordException(std::string_view message) = 0;
};

/// Keeps the records as JSON lines, each stamped with what `now` says.
std::unique_ptr<CrashLog> MakeCrashFile(std::filesystem::path file, std::function<std::string()> now);

}  // namespace platform
