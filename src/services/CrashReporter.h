#pragma once

#include "core/Game.h"

namespace platform {
class CrashLog;
}

namespace tibba {

/// The crash-reporting service: crashes.jsonl in the data folder.
class CrashReporter : public Store<CrashReporter> {
public:
    CrashReporter();
    ~CrashReporter();

    /// Whether the service can work at all.
    static bool CheckDependencies();
    /// From now on every logged exception is recorded.
    static void Start();
    /// Adds a line of context to the record.
    static void Log(std::string_view line);

private:
    std::unique_ptr<platform::CrashLog> m_log;
    bool m_isStarted = false;
};

}  // namespace tibba
