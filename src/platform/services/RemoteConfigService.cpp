/*
 * Turns a downloaded JSON object into named values that are looked up over defaults. Fetch passes
 * the result of the download to Accept, which fills m_fetched; lookups do not see it until
 * ActivateFetched copies it to m_active. GetValue then tries m_active before m_defaults. Defaults
 * and fetched members both pass through ToValue, so they convert by the same rules.
 */
#include "platform/services/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

using Value = RemoteConfigService::Value;
using Values = std::map<std::string, Value, std::less<>>;

constexpr int TOO_MANY_REQUESTS = 429;
constexpr int THROTTLE_SECONDS = 3600;

/// Zero unless the whole text is the number.
template <class Number>
Number ParseOrZero(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12abc" fails the end test, and "inf", which from_chars accepts for a double, fails
    // isfinite. "1.5" gives 1.5 as a double but 0 as an integer, because parsing stops at the
    // point.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

/// Every value counts as its text, so 55 and "55", or true and "true", mean the same.
Value ToValue(const nlohmann::json& scalar) {
    // dump would put quotes around a string, and the comparisons and number parsing below would
    // then fail.
    const std::string text = scalar.is_string() ? scalar.get<std::string>() : scalar.dump();
    return {.flag = text == "true" || text == "True" || text == "1",
            .number = ParseOrZero<double>(text),
            .integer = ParseOrZero<std::int64_t>(text),
            .text = text};
}

class JsonRemoteConfig : public RemoteConfigService {
public:
    JsonRemoteConfig(std::string url, Downloader download) : m_url(std::move(url)), m_download(std::move(download)) {}

    void SetDefaults(const Defaults& defaults) override {
        m_defaults.clear();
        for (const auto& [key, value] : defaults) {
            m_defaults[key] = std::visit([](const auto& scalar) { return ToValue(scalar); }, value);
        }
    }

    void Fetch(std::function<void()> completion) override {
        if (m_url.empty()) {
            m_info = {FetchStatus::Failure, FailureReason::Invalid};
            return completion();
        }
        m_info = {FetchStatus::Pending};
        m_download(m_url, [this, completion = std::move(completion)](const Download& download) {
            m_info = Accept(download);
            completion();
        });
    }

    // The copy replaces the whole map, so a key absent from the newest fetch falls back to its
    // default.
    void ActivateFetched() override { m_active = m_fetched; }

    const Value& GetValue(std::string_view key) const override {
        for (const Values* values : {&m_active, &m_defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return m_empty;
    }

    FetchInfo Info() const override { return m_info; }

private:
    FetchInfo Accept(const Download& download) {
        if (download.httpStatus == TOO_MANY_REQUESTS)
            return {FetchStatus::Failure, FailureReason::Throttled, THROTTLE_SECONDS};
        const auto document = nlohmann::json::parse(download.body, nullptr, false);
        if (!download.succeeded || !document.is_object()) return {FetchStatus::Failure, FailureReason::Error};

        // Cleared once the document is known to be an object, so a failed fetch keeps the earlier
        // values.
        m_fetched.clear();
        for (const auto& [key, member] : document.items()) {
            // A null or nested member is left out, so its default stays visible.
            if (member.is_primitive() && !member.is_null()) m_fetched[key] = ToValue(member);
        }
        return {FetchStatus::Success};
    }

    std::string m_url;
    Downloader m_download;
    Values m_defaults, m_fetched, m_active;
    Value m_empty;
    FetchInfo m_info;
};

}  // namespace

std::unique_ptr<RemoteConfigService> MakeJsonRemoteConfig(std::string url, Downloader download) {
    return std::make_unique<JsonRemoteConfig>(std::move(url), std::move(download));
}

}  // namespace platform
