/*
 * Appends log lines and exceptions to one file as time-stamped JSON objects, leaving out an
 * exception that repeats the one before.
 */
#include "platform/services/CrashLog.h"

#include <nlohmann/json.hpp>

#include "platform/services/JsonLines.h"

namespace platform {
namespace {

class CrashFile : public CrashLog {
public:
    CrashFile(std::filesystem::path file, std::function<std::string()> now)
        : m_lines(std::move(file)), m_now(std::move(now)) {}

    bool CheckDependencies() override { return m_lines.IsWritable(); }
    void Log(std::string_view line) override { m_lines.Append({{"time", m_now()}, {"log", line}}); }

    // Only the latest message is compared, so A, A, B, A is kept as A, B, A. Log lines in between
    // do not reset the comparison, and an empty message is dropped if it comes first.
    void RecordException(std::string_view message) override {
        // One fault in a per-frame call would otherwise push everything else out of the file.
        if (message == m_lastException) return;
        m_lastException = message;
        m_lines.Append({{"time", m_now()}, {"exception", message}});
    }

private:
    JsonLines m_lines;
    std::function<std::string()> m_now;
    std::string m_lastException;
};

}  // namespace

std::unique_ptr<CrashLog> MakeCrashFile(std::filesystem::path file, std::function<std::string()> now) {
    return std::make_unique<CrashFile>(std::move(file), std::move(now));
}

}  // namespace platform
