#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The game's log. Main thread only.
namespace Log {

/// Raised for every line except the debug ones. Lines logged by a listener are not raised again.
Event<LogType, const std::string&>& Messages();
void Write(LogType type, const std::string& text);

/// Debug lines are for what would be logged every frame; the setting `debugLog` switches them on.
bool IsDebugEnabled();
void WriteDebug(const std::string& text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugEnabled()) WriteDebug(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback; an exception that leaves it is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what());
    }
}

}  // namespace Log
}  // namespace engine
