#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    // First, because it holds the data folder.
    TemporaryFolder m_scratch;

public:
    /// For a screen to fade in. Less than a menu transition, so that nothing it opens by itself is up yet.
    static constexpr float ENTRANCE_SECONDS = 0.4f;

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
    /// These three are kept across launches.
    std::vector<std::string> log;
    std::vector<std::string> exceptions;
    /// The names of the clips that have been played.
    std::set<std::string> sounds;

    /// Ends the running application in order and launches the game, without running a frame.
    void Launch();
    /// Launches, and runs until the main menu is up. A second call is a restart.
    void Start();
    /// Drops the application with no flush, then starts.
    void Crash();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False when it still does not hold after that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 600);
    /// Runs until the finger has lifted, and a frame more.
    void FinishGestures();
    void Press(engine::Key key);

    /// Otherwise it smashes them.
    bool autopilotDodgesRobots = false;
    bool HasAutopilot() const { return m_autopilot != nullptr; }
    void SetAutopilot(bool on);
    void SetInBackground(bool inBackground);
    void SetOnline(bool online);
    void Resize(glm::ivec2 size);
    /// These two take effect with the next launch.
    void SetRemoteValue(const std::string& key, const std::string& value);
    void OverrideKey(const std::string& path, const std::string& value);

    void SaveScreenshot(const std::filesystem::path& file);
    bool Logged(std::string_view text) const;
    /// Fails when more than that many have been logged.
    void RequireNoExceptions(std::size_t beyond = 0) const;

private:
    void Record(engine::LogType type, const std::string& line);
    void RequireStarted() const;
    engine::Application& Game();
    void RunFrame();
    void ServeRemoteValues() const;
    void OpenWindow();

    std::map<std::string, std::string> m_remoteValues;
    std::optional<platform::Window> m_window;
    std::optional<engine::Application> m_application;
    std::unique_ptr<Autopilot> m_autopilot;
    bool m_started = false;
};

}  // namespace playtest
