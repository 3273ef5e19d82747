/*
 * Gives callers a light handle on an HTTP transfer, whose copies share one state. Get and Post
 * build that state, which holds either a transfer or, for an empty address or an offline device, a
 * failure that is ready at once. The getters all read through Result, so they can be polled at any
 * time.
 */
#include "engine/io/WebRequest.h"

#include "engine/Device.h"
#include "engine/base/Strings.h"
#include "platform/HttpTransfer.h"

namespace engine {

struct WebRequest::State {
    explicit State(platform::HttpRequest request) {
        if (request.url.empty()) {
            standIn.error = "No address";
        } else if (!Device::Current().IsOnline() && !request.url.starts_with("file:")) {
            standIn.error = "The device is offline";
        } else {
            transfer.emplace(std::move(request));
            // On a simulated clock the answer must not depend on how fast the frames go by.
            if (!Device::Current().IsRealTime()) transfer->Result();
        }
    }

    // The transfer is asked only once it is done, as its Result may otherwise wait for the answer,
    // which is what the constructor uses it for.
    const platform::HttpResult& Result() const { return transfer && transfer->IsDone() ? transfer->Result() : standIn; }

    std::optional<platform::HttpTransfer> transfer;
    /// The result while there is no answer.
    platform::HttpResult standIn;
};

namespace {

// Taken by value, so the coroutine holds its own share of the state and the transfer lives on even
// if the caller drops its copy.
Routine WaitUntilDone(WebRequest request) {
    // At least one frame, so that callers never get their answer while they are still asking.
    do {
        co_await NextFrame();
    } while (!request.IsDone());
}

}  // namespace

WebRequest WebRequest::Get(const std::string& url, std::size_t sizeLimit) {
    WebRequest request;
    request.m_state = std::make_shared<State>(platform::HttpRequest{url, std::nullopt, sizeLimit});
    return request;
}

WebRequest WebRequest::Post(const std::string& url, const Form& form, Redirects redirects) {
    std::string body;
    // The fields a = "1 2" and b = "x" give "a=1+2&b=x". A form without fields still sends an
    // empty body, where Get passes none.
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    WebRequest request;
    request.m_state = std::make_shared<State>(platform::HttpRequest{
        .url = url, .form = body, .sizeLimit = DEFAULT_SIZE_LIMIT, .followsRedirects = redirects == Redirects::Follow});
    return request;
}

std::string WebRequest::Escape(std::string_view text) {
    return ReplaceAll(platform::HttpTransfer::Escape(text), "%20", "+");
}

std::optional<platform::WebAddress> WebRequest::Parse(const std::string& url) {
    return platform::ParseWebAddress(url);
}

bool WebRequest::IsDone() const {
    // Without a transfer nothing is left to wait for, so a refused or never sent request counts as
    // done and its waiters finish.
    return !m_state || !m_state->transfer || m_state->transfer->IsDone();
}

Routine WebRequest::Completion() const {
    return WaitUntilDone(*this);
}

bool WebRequest::Succeeded() const {
    return m_state && IsDone() && Error().empty();
}

int WebRequest::Status() const {
    return Result().status;
}

const std::string& WebRequest::Error() const {
    return Result().error;
}

const std::string& WebRequest::Body() const {
    return Result().body;
}

const platform::HttpResult& WebRequest::Result() const {
    // Static, because a reference to it is returned.
    static const platform::HttpResult NEVER_SENT{"No request"};
    return m_state ? m_state->Result() : NEVER_SENT;
}

}  // namespace engine
