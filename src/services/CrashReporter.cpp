/*
 * Owns the crash file and feeds it from the engine's log: once started, a listener records
 * exception messages and ignores the other log types.
 */
#include "services/CrashReporter.h"

#include "platform/services/CrashLog.h"

namespace tibba {

CrashReporter::CrashReporter()
    : m_log(platform::MakeCrashFile(Application::DataDir() / "crashes.jsonl",
                                    [] { return DateTime::Now().ToString(); })) {}

// Defined here because unique_ptr needs the complete CrashLog to delete it.
CrashReporter::~CrashReporter() = default;

bool CrashReporter::CheckDependencies() {
    return Instance().m_log->CheckDependencies();
}

void CrashReporter::Start() {
    // A repeated call leaves here; a second listener would record each exception twice.
    if (std::exchange(Instance().m_isStarted, true)) return;
    engine::Log::Messages().Add([](LogType type, const std::string& text) {
        if (type == LogType::Exception) Instance().m_log->RecordException(text);
    });
}

void CrashReporter::Log(std::string_view line) {
    Instance().m_log->Log(line);
}

}  // namespace tibba
