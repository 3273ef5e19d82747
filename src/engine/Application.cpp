/*
 * Runs the engine from launch to exit. The constructor brings up settings and preferences, Tick
 * drives one frame, and the destructor takes everything down in a fixed order. A frame moves the
 * clock first, then polls loading and input, runs posted work and last the scene.
 */
#include "engine/Application.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Application* current = nullptr;

void Shutdown() {
    DestroyStores();
    current = nullptr;
}

}  // namespace

Application::Application(ApplicationConfig config, Device& device) : m_config(std::move(config)), m_device(device) {
    if (current) throw std::logic_error("An application is already running");
    current = this;
    try {
        if (m_config.logListener) Log::Messages().Add(m_config.logListener);
        Settings::Load();
        Preferences::Open();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the stores and the global are
        // undone here and another application can be made.
        Shutdown();
        throw;
    }
    Random::Seed(m_config.seed);
}

Application::~Application() {
    // Comes before the clear and the save, so that neither writes out what an abandoned run is
    // meant to lose.
    if (m_abandoned) Preferences::Freeze();
    // Objects may still use the stores and write preferences as they are destroyed, so the save
    // and the shutdown come after.
    Scene::Instance().Clear();
    Preferences::Save();
    Shutdown();
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::Post(std::function<void()> completion) {
    const std::scoped_lock lock(m_completionsLock);
    m_completions.push_back(std::move(completion));
}

void Application::Tick(float seconds) {
    Time::Advance(seconds);
    SceneLoader::Poll();
    InputFeed::BeginFrame();
    if (Canvas* canvas = Canvas::Current()) canvas->BeginFrame();
    RunCompletions();
    Scene::Instance().RunFrame();
}

void Application::RunCompletions() {
    Log::Guarded([this] { onPoll(); });
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_completionsLock);
        // Taken out in one go so that the completions run without the lock. One that calls Post
        // would otherwise deadlock; what it posts waits for the next frame.
        due.swap(m_completions);
    }
    for (const auto& completion : due) Log::Guarded(completion);
}

void Application::SetPaused(bool paused) {
    // The exchange yields the old state, so a repeated call notifies nobody.
    if (std::exchange(m_paused, paused) == paused) return;
    Scene::Instance().NotifyPause(paused);
    if (paused) Preferences::Save();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) == focused) return;
    if (!focused) InputFeed::CancelTouches();
    Scene::Instance().NotifyFocus(focused);
}

}  // namespace engine
