#include "services/ErrorHandler.h"

#include "platform/System.h"

namespace tibba {
namespace {

/// The service counts in UTF-16 units.
constexpr int LONGEST_DUMP = 9999;

bool IsReported(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

/// Never cuts through a character.
std::string Shortened(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsTwoUnits = byte >= 0xF0;
        if (!continuesCharacter) units += needsTwoUnits ? 2 : 1;
        if (units > LONGEST_DUMP) return utf8.substr(0, i);
    }
    return utf8;
}

/// Reports carry the service's token, which must not cross a network in the clear: plain HTTP is only for a service on
/// this machine. An address naming a user is refused, because its host is easily mistaken.
bool KeepsTheTokenPrivate(const std::string& url) {
    const std::optional<platform::WebAddress> address = WebRequest::Parse(url);
    if (!address || address->hasUserInfo) return false;
    const std::string host = ToLower(address->host);
    return address->scheme == "https" || (address->scheme == "http" && (host == "127.0.0.1" || host == "localhost"));
}

}  // namespace

void ErrorHandler::Start() {
    if (url.empty() || !Device::Current().IsOnline()) return;
    // The address is not logged: a password in it would be.
    if (!KeepsTheTokenPrivate(url))
        return Log::Warning("Remote Logger: errorLogUrl could show the token to another machine, so nothing is sent");
    // For an exception, the trace leads to where it was caught.
    Log::Messages().Add(this, [this](LogType type, const std::string& text) {
        if (IsReported(type)) HandleLog(text, platform::System::StackTrace(), type);
    });
}

void ErrorHandler::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (!IsReported(type) || !logsAlreadySent.insert(logString).second) return;
    StartRoutine(SendToRemoteLogger(type == LogType::Error ? "Error" : "Exception",
                                    fmt::format("Log: {}\nStack Trace: {}", logString, stackTrace)));
}

Routine ErrorHandler::SendToRemoteLogger(std::string type, std::string logMessage) const {
    const WebRequest::Form form{
        {"token", Settings::Text("errorLogToken")},
        {"os", "Android"},
        {"title", "New TTR " + type},
        {"version", Application::Version()},
        {"device", "Model: " + Device::Current().Facts().model},
        {"dump", Shortened(logMessage)},
    };
    const WebRequest request = WebRequest::Post(url, form, WebRequest::Redirects::Refuse);
    co_await request.Completion();
    if (request.Succeeded()) {
        Log::Info("Remote Logger Successful - response: {}", request.Body());
    } else {
        Log::Error("Remote Logger Error: {}", request.Error());
    }
}

}  // namespace tibba
