#pragma once

#include <optional>
#include <string>

namespace platform {

/// What decides where a request goes, read by the parser that the transfer itself uses, so that a check of an address
/// judges the machine that is really contacted.
struct WebAddress {
    /// In lower case; "https" for an address written without one.
    std::string scheme;
    /// As written, except that a numeric one is spelt out in full ("127.1" is "127.0.0.1"). Empty for a file.
    std::string host;
    /// A user name or password before an "@", which makes the host easy to misread.
    bool hasUserInfo = false;
};

/// None for an address that is not well formed.
std::optional<WebAddress> ParseWebAddress(const std::string& url);

}  // namespace platform
