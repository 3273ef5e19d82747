#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Window.h"
#include "playtest/FrameMeter.h"
#include "playtest/Gestures.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/VirtualDevice.h"

namespace playtest {

class Autopilot;

/// The real game on a virtual device. Until Start the application has no scene, but its preferences and stores can be
/// used. Operations throw Failure.
class Session {
public:
    /// With no folder given, the data lives in a temporary one.
    explicit Session(const std::filesystem::path& dataDir = {});
    ~Session();

    /// Taken up by the next launch.
    engine::ApplicationConfig config;
    VirtualDevice device;
    Gestures gestures;
    FrameMeter meter;
    bool drawsEveryFrame = false;
    bool printsLog = false;
    /// Both are kept across launches.
    std::vector<std::string> log;
    std::vector<std::string> exceptions;

    /// Ends the running application in order and launches the game, without running a frame.
    void Launch();
    /// Launches, and runs until the main menu is up. A second call is a restart.
    void Start();
    /// Drops the application with no flush, then starts.
    void Crash();
    bool IsStarted() const { return m_started; }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False when it still does not hold after that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 600);
    /// Runs until the finger has lifted.
    void FinishGestures();

    void SetAutopilot(bool on);
    void SetInBackground(bool inBackground);
    void SetOnline(bool online);
    void Resize(glm::ivec2 size);
    /// These two take effect with the next launch.
    void SetRemoteValue(const std::string& key, const std::string& value);
    void OverrideKey(const std::string& path, const std::string& value);

    void SaveScreenshot(const std::filesystem::path& file);
    bool Logged(std::string_view text) const;

private:
    void ReplaceApplication(engine::ApplicationConfig launchConfig);
    void RunFrame();
    void ServeRemoteValues() const;
    void OpenWindow();

    TemporaryFolder m_scratch;
    std::map<std::string, std::string> m_remoteValues;
    std::optional<platform::Window> m_window;
    std::optional<engine::Application> m_application;
    std::unique_ptr<Autopilot> m_autopilot;
    bool m_started = false;
};

}  // namespace playtest
