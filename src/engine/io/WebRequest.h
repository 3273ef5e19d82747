#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "platform/WebAddress.h"

namespace platform {
struct HttpResult;
}

namespace engine {

/// One request over https, http or file, which never holds up a frame:
///
///     WebRequest request = WebRequest::Get(url);
///     co_await request.Completion();
///     if (request.Succeeded()) Use(request.Body());
///
/// An empty address, an offline device (except for file), a status other than 2xx, a time-out or too large a body all
/// fail. Dropping the last copy cancels the request.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::size_t DEFAULT_SIZE_LIMIT = 4 << 20;
    /// A request that carries a secret refuses them, or its server could have the secret sent to any machine it names.
    enum class Redirects { Follow, Refuse };

    static WebRequest Get(const std::string& url, std::size_t sizeLimit = DEFAULT_SIZE_LIMIT);
    static WebRequest Post(const std::string& url, const Form& form, Redirects redirects = Redirects::Follow);
    /// As web forms do: a blank becomes "+".
    static std::string Escape(std::string_view text);
    /// Where a request for `url` goes; none when the address is not well formed.
    static std::optional<platform::WebAddress> Parse(const std::string& url);

    bool IsDone() const;
    /// A routine that ends when the request is done.
    Routine Completion() const;
    bool Succeeded() const;
    /// The HTTP status; 0 for a file, or when no answer came.
    int Status() const;
    const std::string& Error() const;
    const std::string& Body() const;

private:
    struct State;

    const platform::HttpResult& Result() const;

    std::shared_ptr<State> m_state;
};

}  // namespace engine
