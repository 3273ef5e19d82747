/*
 * Writes log lines to a rotating file and raises them to listeners, both through one Journal.
 * Write does both, while WriteDebug reaches the file alone. If the file cannot be opened, file
 * logging is switched off and listeners still get their lines.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/Application.h"
#include "engine/base/Store.h"
#include "engine/io/Settings.h"

namespace engine::Log {
namespace {

constexpr std::size_t LARGEST_FILE = 1 << 20;
// With the current file, the log takes about 2 MiB at most.
constexpr std::size_t OLD_FILES_KEPT = 1;

struct Journal : Store<Journal> {
    Journal() {
        // A full or read-only disk costs the log, never the game.
        file.set_error_handler([](const std::string&) {});
        // Debug lines do not force a flush; they wait for a later line of a higher level.
        file.flush_on(spdlog::level::info);
        file.set_level(spdlog::level::debug);
        try {
            file.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                Application::DataDir() / "tibba.log", LARGEST_FILE, OLD_FILES_KEPT));
        } catch (const spdlog::spdlog_ex&) {
            file.set_level(spdlog::level::off);
        }
    }

    spdlog::logger file{"tibba"};
    Event<LogType, const std::string&> messages;
    bool isRaising = false;
};

spdlog::level::level_enum LevelOf(LogType type) {
    if (type == LogType::Log) return spdlog::level::info;
    if (type == LogType::Warning) return spdlog::level::warn;
    return type == LogType::Error ? spdlog::level::err : spdlog::level::critical;
}

}  // namespace

Event<LogType, const std::string&>& Messages() {
    return Journal::Instance().messages;
}

void Write(LogType type, const std::string& text) {
    Journal& journal = Journal::Instance();
    journal.file.log(LevelOf(type), text);
    // The file already has the line, so one logged by a listener is kept but does not recurse.
    if (journal.isRaising) return;
    journal.isRaising = true;
    // If a listener throws, Guarded calls Write while isRaising is still set, and the flag is then
    // cleared as usual.
    Guarded([&] { journal.messages(type, text); });
    journal.isRaising = false;
}

bool IsDebugEnabled() {
    return Settings::Flag("debugLog");
}

void WriteDebug(const std::string& text) {
    Journal::Instance().file.log(spdlog::level::debug, text);
}

}  // namespace engine::Log
