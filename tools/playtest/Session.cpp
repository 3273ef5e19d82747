/*
 * Hosts the game on a virtual device and moves it forward one fixed frame at a time. Everything
 * that takes game time ends up in RunFrame, which lets the autopilot act, feeds the gestures,
 * advances the device's clock and then ticks the application. Launch replaces the application but
 * keeps the device, the log and the settings, so a restart meets what the previous run left
 * behind. Frames can run only after a launch, while settings may be changed before it.
 */
#include "playtest/Session.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/audio/Mixer.h"
#include "engine/input/InputFeed.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "playtest/Autopilot.h"
#include "playtest/Failure.h"
#include "playtest/Probes.h"
#include "scenes/Scenes.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float LONGEST_LAUNCH_SECONDS = 60;
constexpr const char* REMOTE_FILE = "remote.json";

// Rounded to the nearest frame, so less than half a step gives no frame at all.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Time::FIXED_STEP);
}

}  // namespace

Session::Session(const std::filesystem::path& dataDir)
    : config{
          .assetDir = platform::AssetFolder(),
          .dataDir = dataDir.empty() ? m_scratch.Path() / "data" : dataDir,
          .version = TIBBA_VERSION,
          .seed = 1,
          .sound = false,
          .scenes = tibba::GameScenes(),
          .logListener = std::bind_front(&Session::Record, this),
      } {
    // Built in the body, when all members exist, because the application may log while it starts
    // and Record writes to lists that are declared after the config.
    m_application.emplace(config, device);
}

// Defined here because the header only declares Autopilot, and deleting it through the unique_ptr
// needs the full type.
Session::~Session() = default;

void Session::Record(LogType type, const std::string& line) {
    log.push_back(line);
    // An exception goes into both lists, so the log still shows it in its place among the other
    // lines.
    if (type == LogType::Exception) exceptions.push_back(line);
    if (printsLog) fmt::print("{}{}\n", type == LogType::Exception ? "Exception: " : "", line);
}

bool Session::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Session::RequireNoExceptions(std::size_t beyond) const {
    // The count of known exceptions is also the index of the first new one: with 2 allowed and 3
    // logged, the one at index 2 is quoted.
    if (exceptions.size() > beyond) throw Failure("expected no exception, found \"{}\"", exceptions[beyond]);
}

void Session::Launch() {
    // Remembered because the autopilot is dropped along with the old game; a new one is made at
    // the end. If building the application throws, there is none afterwards, and Game reports
    // that.
    const bool hadAutopilot = HasAutopilot();
    m_autopilot.reset();
    gestures.Clear();
    m_application.reset();
    m_application.emplace(config, device);
    m_started = true;
    Mixer::Instance().onPlay.Add([this](const std::string& name) { sounds.insert(name); });
    if (hadAutopilot) SetAutopilot(true);
}

void Session::Start() {
    Launch();
    const auto isAtMainMenu = [this] { return ReadProbe(*this, "menu") == "MenuMain"; };
    // The menu probe is "none" during a transition, so this also waits for the menu to arrive.
    if (RunUntil(isAtMainMenu, LONGEST_LAUNCH_SECONDS)) return RunFor(ENTRANCE_SECONDS);
    throw Failure("expected the main menu, found {}{}", ReadProbe(*this, "menu"),
                  exceptions.empty() ? "" : " after the exception: " + exceptions.front());
}

void Session::Crash() {
    // Must come before Start, whose Launch would otherwise end the application in order.
    Game().Abandon();
    Start();
}

void Session::RequireStarted() const {
    if (!m_started) throw Failure("expected a running game, found it not started");
}

engine::Application& Session::Game() {
    // Missing only after making it threw, which has been reported already.
    if (!m_application) throw Failure("expected a game, found none");
    return *m_application;
}

void Session::RunFrame() {
    RequireStarted();
    // Acts before the gestures are fed, so what it decides reaches the game in this same frame.
    if (m_autopilot) m_autopilot->Step(autopilotDodgesRobots);
    gestures.FeedFrame();
    // Computed in double from the whole number of frames in a second, so that a second of frames
    // adds up to a second on the clock without the rounding of a float step.
    device.Advance(1.0 / FramesIn(1));
    const bool draws = drawsEveryFrame && !Game().IsPaused();
    // Done before the timing starts, so that opening the window does not count as a slow frame.
    if (draws) OpenWindow();

    const auto begin = std::chrono::steady_clock::now();
    Game().Tick(Time::FIXED_STEP);
    const Graphics::FrameStats drawing = draws ? Graphics::Draw() : Graphics::FrameStats{};
    // Inside the measured span, so that the time includes finishing the drawing and not just
    // asking for it.
    if (draws) Graphics::Finish();
    meter.Record(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count(), drawing);
}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame();
}

void Session::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests once more than it runs: with 3 frames allowed, the condition is asked up to 4 times,
    // the last time after the third frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

void Session::FinishGestures() {
    RunUntil([this] { return !gestures.IsBusy(); });
    // Gives the game a frame to respond to the lifted finger.
    Step();
}

void Session::Press(Key key) {
    InputFeed::KeyDown(key);
    Step(2);
}

void Session::SetAutopilot(bool on) {
    // Keeps a running autopilot, with whatever it has in progress, from being replaced by a new
    // one.
    if (on == HasAutopilot()) return;
    m_autopilot = on ? std::make_unique<Autopilot>(gestures) : nullptr;
    // A tilt stays until it is changed, so the autopilot's last one must be levelled.
    if (!on) gestures.Tilt(0);
}

void Session::SetInBackground(bool inBackground) {
    // Focus is lost before the pause and regained after it, so the two directions mirror each
    // other.
    if (inBackground) Game().SetFocused(false);
    Game().SetPaused(inBackground);
    if (!inBackground) Game().SetFocused(true);
}

void Session::SetOnline(bool online) {
    device.online = online;
    ServeRemoteValues();
}

void Session::Resize(glm::ivec2 size) {
    device.windowSize = size;
    if (m_window) m_window->Resize({size.x, size.y});
    // Before the first launch the size is only stored; a window opened later takes it from the
    // device.
    if (m_started) Step(2);
}

void Session::SetRemoteValue(const std::string& key, const std::string& value) {
    // Values add up over several calls, and the file is written from all of them.
    m_remoteValues[key] = value;
    config.settingOverrides["remoteConfigUrl"] = "file://" + (m_scratch.Path() / REMOTE_FILE).string();
    ServeRemoteValues();
}

/// The service is a file, which is taken away while the device is offline.
void Session::ServeRemoteValues() const {
    const std::filesystem::path file = m_scratch.Path() / REMOTE_FILE;
    // Removing a file that is not there is no error, so this works on the first call and while
    // already offline.
    std::filesystem::remove(file);
    if (device.online && !platform::WriteFile(file, nlohmann::json(m_remoteValues).dump())) {
        throw Failure("cannot write {}", file.string());
    }
}

void Session::OverrideKey(const std::string& path, const std::string& value) {
    std::string& text = config.resourceOverrides["Keys"];
    // The first override starts from the game's own keys and later ones from the result so far, so
    // they add up. A path "a/b" becomes the pointer "/a/b", and the value is stored as a string.
    auto keys = nlohmann::json::parse(text.empty() ? Resources::LoadText("Keys").value_or("{}") : text);
    keys[nlohmann::json::json_pointer("/" + path)] = value;
    text = keys.dump();
}

void Session::OpenWindow() {
    // Opened on first need and then kept, so a session that draws nothing has no window.
    if (!m_window) m_window.emplace(platform::PixelSize{device.windowSize.x, device.windowSize.y});
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    RequireStarted();
    OpenWindow();
    if (!platform::WriteFile(file, Graphics::Capture().EncodePng())) throw Failure("cannot write {}", file.string());
}

}  // namespace playtest
