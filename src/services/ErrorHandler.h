#pragma once

#include <string>
#include <unordered_set>

#include "core/Game.h"

namespace tibba {

/// Posts each distinct error of the log to the setting `errorLogUrl`, provided the device is online at the start.
class ErrorHandler : public Component {
public:
    std::string url = Settings::Text("errorLogUrl");

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    Routine SendToRemoteLogger(std::string type, std::string logMessage) const;

protected:
    void Start() override;

private:
    std::unordered_set<std::string> logsAlreadySent;
};

}  // namespace tibba
