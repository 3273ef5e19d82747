#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// A store of named values: defaults, with fetched values over them once those are activated.
class RemoteConfigService {
public:
    /// A value seen four ways; a view that does not fit it stays zero.
    struct Value {
        bool flag = false;
        double number = 0;
        std::int64_t integer = 0;
        std::string text;
    };
    using Defaults = std::map<std::string, std::variant<bool, int, std::string>>;

    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::Invalid;
        /// When throttled: for how long the service wants to be left alone.
        int throttledSeconds = 0;
    };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const Defaults& defaults) = 0;
    /// Always asks the server. `completion` runs on the main thread; Info then tells the outcome.
    virtual void Fetch(std::function<void()> completion) = 0;
    virtual void ActivateFetched() = 0;
    /// Allocates nothing. An unknown key gives the empty value.
    virtual const Value& GetValue(std::string_view key) const = 0;
    virtual FetchInfo Info() const = 0;
};

struct Download {
    bool succeeded = false;
    int httpStatus = 0;
    std::string body;
};
/// Gets the address without blocking, and hands the result over on the main thread.
using Downloader = std::function<void(const std::string& url, std::function<void(const Download&)> done)>;

/// The values are the members of the flat JSON object at `url`. With an empty address a fetch fails without a request.
std::unique_ptr<RemoteConfigService> MakeJsonRemoteConfig(std::string url, Downloader download);

}  // namespace platform
