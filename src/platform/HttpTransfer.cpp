/*
 * Runs one curl request on a thread that the constructor starts. There Perform sets up the
 * request, and Drive turns curl's multi handle until the request ends or a stop is requested. The
 * outcome reaches the owner through the shared future. The multi handle belongs to the
 * HttpTransfer and not to the thread, so that the destructor can wake the thread from its poll.
 */
#include "platform/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

namespace platform {
namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;

using Easy = std::unique_ptr<CURL, decltype([](CURL* easy) { curl_easy_cleanup(easy); })>;

struct Download {
    std::size_t sizeLimit = 0;
    std::string body;
};

std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* destination) {
    auto& download = *static_cast<Download*>(destination);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and
    // 90 bytes held, 10 more fit and 11 do not. Returning 0 for them makes curl stop with
    // CURLE_WRITE_ERROR, which ErrorOf words as an answer that is too large.
    if (count > download.sizeLimit - download.body.size()) return 0;
    download.body.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const HttpRequest& request, Download& download) {
    // A URL without a scheme counts as https here, in step with the default protocol set below.
    const bool isPlainHttp = strncasecmp(request.url.c_str(), "http:", 5) == 0;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.form ? "https,http" : "https,http,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isPlainHttp ? "https,http" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followsRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    // Keeps curl from using signals for its timeouts, which do not go well with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "tibba/" TIBBA_VERSION);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
    // Curl keeps this pointer without copying the form, so the request must outlive the transfer.
    if (request.form) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->c_str());
}

CURLcode Drive(CURLM* multi, const std::stop_token& cancel) {
    int count = 0;
    while (!cancel.stop_requested() && curl_multi_perform(multi, &count) == CURLM_OK) {
        // The multi handle carries a single transfer, so the first message is its end.
        if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;
        // Sleeps until there is network activity, a wakeup or the time is up. A wakeup sent just
        // before the poll still ends it at once.
        curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

std::string ErrorOf(CURLcode outcome, long status) {
    if (outcome == CURLE_WRITE_ERROR) return "The answer is too large";
    if (outcome != CURLE_OK) return curl_easy_strerror(outcome);
    // A 204 passes, since 204 / 100 is 2; a 302 that was not followed is an error like a 404.
    return status == 0 || status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

HttpResult Perform(CURLM* multi, const HttpRequest& request, const std::stop_token& cancel) {
    Download download{request.sizeLimit};
    const Easy easy(curl_easy_init());
    Configure(easy.get(), request, download);
    curl_multi_add_handle(multi, easy.get());
    const CURLcode outcome = Drive(multi, cancel);
    long status = 0;  // stays 0 for a file
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const std::string error = ErrorOf(outcome, status);
    // The handle has to leave the multi handle before Easy cleans it up on return.
    curl_multi_remove_handle(multi, easy.get());
    return {error, error.empty() ? std::move(download.body) : "", static_cast<int>(status)};
}

CURLM* CreateMulti() {
    // A static local is initialized once even when several threads arrive together, and before the
    // first handle is made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : m_multi(CreateMulti(), [](CURLM* multi) { curl_multi_cleanup(multi); }),
      m_result(std::async(std::launch::async, Perform, m_multi.get(), std::move(request), m_cancel.get_token())) {}

HttpTransfer::~HttpTransfer() {
    // The stop must come before the wakeup, or Drive could wake, see no stop and sleep again. The
    // wait keeps the multi handle alive until the thread is done with it.
    m_cancel.request_stop();
    curl_multi_wakeup(m_multi.get());
    m_result.wait();
}

std::string HttpTransfer::Escape(std::string_view text) {
    // Curl takes a length of 0 to mean that it should look for a terminating zero, which a view
    // need not have.
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace platform
