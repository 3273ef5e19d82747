#pragma once

#include <queue>

#include "content/RemoteConfigData.h"
#include "core/Singleton.h"
#include "services/PluginInterface.h"

namespace platform {
class AnalyticsService;
class RemoteConfigService;
}  // namespace platform

namespace tibba {

/// Reports events and page views, and starts the remote configuration once the service is set up.
class PluginInterface::AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    /// The game's link to the remote-configuration service. It fetches once for each launch.
    class RemoteConfigClient {
    public:
        explicit RemoteConfigClient(AnalyticsManager& owner);
        ~RemoteConfigClient();

        void Create();
        void SetDefaults();
        void FetchDataAsync();
        /// The service's value once the manager is set up, and the default until then.
        RemoteConfigDataFile GetValue(RemoteConfigType type) const;

    private:
        void FetchComplete();
        void Activate();

        AnalyticsManager& m_owner;
        std::unique_ptr<platform::RemoteConfigService> m_service;
    };

    AnalyticsManager();
    ~AnalyticsManager() override;

    bool isSetUp = false;
    RemoteConfigClient RemoteConfig{*this};

    /// Before set-up, events are kept for later and page views are dropped.
    static void LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue);
    static void LogPageView(std::string_view screenName);

    /// Starts the set-up, which ends in a later frame.
    void Create();
    void SetUpConfigDefaults() { RemoteConfig.SetDefaults(); }
    void SendBackLoggedAnalytics();

private:
    struct AnalyticsEvent {
        std::string name, paramName, paramValue;
    };

    Routine SetUpServices();

    std::queue<AnalyticsEvent> loggedEvents;
    std::unique_ptr<platform::AnalyticsService> m_service;
};

}  // namespace tibba
