#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/CallOrder.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

struct ApplicationConfig {
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    /// The player's settings file, laid over assets/settings.json. It need not exist.
    std::filesystem::path userSettingsFile;
    /// Laid over both files.
    std::map<std::string, std::string> settingOverrides;
    /// Text resources that replace their files, by name.
    std::map<std::string, std::string> resourceOverrides;
    std::string version;
    std::uint64_t seed = 0;
    bool sound = true;
    /// The first one is loaded by the first frame.
    std::vector<SceneDefinition> scenes;
    /// Hears the log from its very first line. May be empty.
    std::function<void(LogType, const std::string&)> logListener;
    /// For tests only: another order of creation-time and first-frame calls.
    CallOrder callOrder;
};

/// One run of the game, from launch to exit; it owns the scene and every Store. One exists at a time.
class Application {
public:
    /// Throws, with a message for the player, when the settings are damaged or the data folder is in use.
    Application(ApplicationConfig config, Device& device);
    /// An orderly exit: the scene is destroyed and the preferences are flushed.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static const ApplicationConfig& Config() { return Current().m_config; }
    static const std::filesystem::path& DataDir() { return Config().dataDir; }
    static const std::string& Version() { return Config().version; }
    /// Asks the loop to end after this frame.
    static void Quit() { Current().m_quitRequested = true; }

    /// Runs `completion` on the main thread, early in the next frame. May be called from any thread.
    void Post(std::function<void()> completion);
    /// Raised every frame just before the posted completions, for whatever has to be polled.
    Event<> onPoll;

    /// Everything of one frame but the drawing (see Graphics::Draw).
    void Tick(float seconds);
    /// Pausing also flushes the preferences.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return m_paused; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Makes the destructor lose what was not flushed, as a crash would.
    void Abandon() { m_abandoned = true; }

private:
    friend Device;

    void RunCompletions();

    ApplicationConfig m_config;
    Device& m_device;
    std::mutex m_completionsLock;
    std::vector<std::function<void()>> m_completions;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
    bool m_abandoned = false;
};

}  // namespace engine
