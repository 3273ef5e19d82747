#include "platform/WebAddress.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace platform {
namespace {

using Url = std::unique_ptr<CURLU, decltype([](CURLU* url) { curl_url_cleanup(url); })>;

/// None when the address lacks the part.
std::optional<std::string> Part(const Url& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return std::string(text);
}

}  // namespace

std::optional<WebAddress> ParseWebAddress(const std::string& url) {
    const Url parsed(curl_url());
    if (!parsed) throw std::bad_alloc();
    // The transfer, too, reaches an address without a scheme over https.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK) return std::nullopt;
    return WebAddress{
        .scheme = Part(parsed, CURLUPART_SCHEME).value_or(""),
        .host = Part(parsed, CURLUPART_HOST).value_or(""),
        .hasUserInfo = Part(parsed, CURLUPART_USER) || Part(parsed, CURLUPART_PASSWORD),
    };
}

}  // namespace platform
