#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform {

struct HttpRequest {
    std::string url;
    /// An encoded form to post; with none the request is a GET.
    std::optional<std::string> form;
    std::size_t sizeLimit = 0;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    /// Otherwise a redirect is the answer, which fails as any status other than 2xx does.
    bool followsRedirects = true;
};

struct HttpResult {
    /// Empty on success.
    std::string error;
    std::string body;
    /// 0 for a file, or when no answer came.
    int status = 0;
};

/// One request over https, http or file, on a thread of its own. Certificates are verified, and a redirect leads
/// neither to a file nor from https to http. Destroying the transfer cancels it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    bool IsDone() const { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Blocks until the transfer is done.
    const HttpResult& Result() const { return m_result.get(); }

private:
    std::unique_ptr<void, void (*)(void*)> m_multi;
    std::stop_source m_cancel;
    std::shared_future<HttpResult> m_result;
};

}  // namespace platform
