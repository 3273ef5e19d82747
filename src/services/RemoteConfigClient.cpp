/*
 * Fetches remote settings over the web and puts them into force, with built-in defaults to start
 * from. Create installs the defaults and starts a fetch; the service then calls FetchComplete,
 * which logs the outcome, repopulates the costumes and activates the new values only on success.
 * Web requests run as routines of the owning AnalyticsManager, whose isSetUp flag also decides
 * whether GetValue asks the service at all.
 */
#include <optional>

#include "content/TTCharacterData.h"
#include "menus/NMenuManager.h"
#include "platform/services/RemoteConfigService.h"
#include "progression/MenuCharacter.h"
#include "services/AnalyticsManager.h"

namespace tibba {

namespace {

using Client = PluginInterface::AnalyticsManager::RemoteConfigClient;
using Service = platform::RemoteConfigService;
using DownloadDone = std::function<void(const platform::Download&)>;

void Say(std::string_view line) {
    Log::Info("AnalyticsManager:: {}", line);
}

// Both parameters are taken by value, because the routine outlives the call that starts it and a
// reference to the caller's url could dangle across the wait. A failed request calls done too.
Routine Download(std::string url, DownloadDone done) {
    const WebRequest request = WebRequest::Get(url);
    co_await request.Completion();
    done({request.Succeeded(), request.Status(), request.Body()});
}

/// What the fetch's task came to. A failure with no reason given, such as a fetch with no address, sent no request and
/// has nothing to tell.
std::optional<std::string_view> TaskLine(const Service::FetchInfo& info) {
    if (info.status != Service::FetchStatus::Failure) return "RemoteConfig: Fetch completed successfully!";
    if (info.reason == Service::FailureReason::Invalid) return std::nullopt;
    return "RemoteConfig: Fetch encountered an error.";
}

// An Invalid reason matches neither test and logs nothing. A throttled fetch has its wait turned
// into a clock time: 90 seconds at 10:00:00 gives 10:01:30.
void ReportFailure(const Service::FetchInfo& info) {
    if (info.reason == Service::FailureReason::Error) Say("RemoteConfig: Fetch failed for unknown reason");
    if (info.reason == Service::FailureReason::Throttled) {
        Say("RemoteConfig: Fetch throttled until " + DateTime::Now().AddSeconds(info.throttledSeconds).ToString());
    }
}

}  // namespace

// The download callback keeps a reference to owner, so the owner must outlive the service.
Client::RemoteConfigClient(AnalyticsManager& owner)
    : m_owner(owner),
      m_service(platform::MakeJsonRemoteConfig(Settings::Text("remoteConfigUrl"),
                                               [&owner](const std::string& url, DownloadDone done) {
                                                   owner.StartRoutine(Download(url, std::move(done)));
                                               })) {}

Client::~RemoteConfigClient() = default;

void Client::Create() {
    Say("RemoteConfig: Create");
    Log::Info("RemoteConfigService before Set Defaults");
    // The defaults go in before the fetch, whose completion can already run inside FetchDataAsync.
    SetDefaults();
    Log::Info("RemoteConfigService after Set Defaults");
    FetchDataAsync();
}

void Client::SetDefaults() {
    m_service->SetDefaults(RemoteConfigData::ConfigDefaults());
}

void Client::FetchDataAsync() {
    Say("RemoteConfig: Fetching data...");
    // Guarded, because the completion can run inside the set-up, which must go on whatever happens here.
    m_service->Fetch([this] { Log::Guarded([this] { FetchComplete(); }); });
}

void Client::FetchComplete() {
    const Service::FetchInfo info = m_service->Info();
    Say("Fetch Complete");
    if (const auto line = TaskLine(info)) Say(*line);
    // This comes before the activation: new prices reach the costumes at their next population.
    TTCharacterData::Instance().CharPopulationAction();

    switch (info.status) {
        case Service::FetchStatus::Pending:
            return Say("RemoteConfig: Latest Fetch call still pending.");
        case Service::FetchStatus::Failure:
            return ReportFailure(info);
        case Service::FetchStatus::Success:
            return Activate();
    }
}

// Order matters: the fetched values are activated, then RemoteConfigData reloads, and only then is
// the costume order asked for. Without a carousel in the menu, that last step is skipped.
void Client::Activate() {
    m_service->ActivateFetched();
    RemoteConfigData::ReloadData();
    if (const Ref<MenuCharacter> carousel = NMenuManager::Instance().menuCharacter) {
        carousel->orderedCharacterData = TTCharacterData::Instance().GetOrderedCharacters();
    }
    Say(fmt::format("RemoteConfig: Remote data loaded and ready (last fetch time {}).", DateTime::Now().ToString()));
}

RemoteConfigDataFile Client::GetValue(RemoteConfigType type) const {
    if (!m_owner.isSetUp) return RemoteConfigData::Default(type);
    const Service::Value& value = m_service->GetValue(RemoteConfigData::ConfigKey(type));
    return {value.flag, value.number, value.integer, value.text};
}

}  // namespace tibba
