/*
 * Passes events to the analytics service through a queue that keeps their order. Create starts a
 * coroutine that checks the service one frame later, marks the manager as set up, starts the
 * remote configuration and empties the queue.
 */
#include "services/AnalyticsManager.h"

#include "platform/services/AnalyticsService.h"

namespace tibba {

using Analytics = PluginInterface::AnalyticsManager;

Analytics::AnalyticsManager()
    : m_service(platform::MakeAnalyticsFile(Application::DataDir() / "analytics.jsonl",
                                            [] { return DateTime::Now().ToString(); })) {}

// Defined here because the header only declares AnalyticsService, and unique_ptr needs the
// complete type to delete it.
Analytics::~AnalyticsManager() = default;

void Analytics::Create() {
    if (isSetUp) return;
    Log::Info("AnalyticsManager:: Setting up");
    StartRoutine(SetUpServices());
}

Routine Analytics::SetUpServices() {
    Log::Info("AnalyticsManager:: Checking dependencies");
    // Lets the scene that asked finish waking.
    co_await NextFrame();
    // Two calls to Create within one frame both pass its check and start a routine each; the
    // second routine ends here.
    if (isSetUp) co_return;
    // On failure isSetUp stays false and the queue is kept, so a later Create can try again.
    if (!m_service->CheckDependencies()) {
        Log::Warning("AnalyticsManager:: Could not resolve all dependencies: the event log is not writable");
        co_return;
    }
    // Must be set before the queue is sent, since SendBackLoggedAnalytics does nothing while it is
    // false.
    isSetUp = true;
    Log::Info("AnalyticsManager:: Set up");
    RemoteConfig.Create();
    Log::Info("AnalyticsManager:: Remote configuration started");
    Log::Info("AnalyticsManager:: Sending {} queued events", loggedEvents.size());
    SendBackLoggedAnalytics();
    Log::Info("AnalyticsManager:: Queued events sent");
}

void Analytics::LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) {
    AnalyticsManager& manager = Instance();
    // Always through the queue, so that no event overtakes an older one.
    manager.loggedEvents.push({std::string(name), std::string(paramName), std::string(paramValue)});
    manager.SendBackLoggedAnalytics();
}

void Analytics::LogPageView(std::string_view screenName) {
    const AnalyticsManager& manager = Instance();
    if (manager.isSetUp) manager.m_service->SetCurrentScreen(screenName, screenName);
}

void Analytics::SendBackLoggedAnalytics() {
    for (; isSetUp && !loggedEvents.empty(); loggedEvents.pop()) {
        // A reference into the queue. It stays valid because the loop pops the event only after it
        // has been sent.
        const AnalyticsEvent& event = loggedEvents.front();
        Log::Debug("AnalyticsManager:: Sending {}", event.name);
        m_service->LogEvent(event.name, event.paramName, event.paramValue);
    }
}

}  // namespace tibba
