/*
 * Listens on a free port of a loopback address, notes each GET or POST and answers it from a table
 * keyed by path. The library's threads and the test's thread meet in State, where one mutex guards
 * both the table and the list of requests. A test fills the table, passes Url to the code it
 * exercises and reads Requests afterwards.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

struct LoopbackServer::State {
    struct Answer {
        int status = 404;
        std::string body;
        std::string location;
    };

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(padlock);
        // The fields go from a multimap into a map, so of a name sent twice the first value stays.
        requests.push_back({request.method,
                            request.path,
                            request.target,
                            {request.params.begin(), request.params.end()},
                            request.body});
        // An unknown path gets a default Answer here, which is where the 404 comes from.
        const Answer& answer = answers[request.path];
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    std::mutex padlock;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    httplib::Server server;
    std::string address;
    int port = 0;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server and the tables are still there.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(std::string address) : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    const auto handler = std::bind_front(&State::Handle, m_state.get());
    // Read by hand, because the library refuses a form of more than 8 KB.
    const auto postHandler = [handler](httplib::Request request, httplib::Response& response,
                                       const httplib::ContentReader& read) {
        read([&](const char* bytes, std::size_t size) {
            request.body.append(bytes, size);
            return true;
        });
        // Adds the posted fields to those of the query, so Handle sees both in params.
        httplib::detail::parse_query_text(request.body, request.params);
        handler(request, response);
    };
    // An idle connection would hold up the destructor.
    server.Get(".*", handler).Post(".*", postHandler).set_keep_alive_max_count(1);
    m_state->address = std::move(address);
    m_state->port = server.bind_to_any_port(m_state->address);
    if (m_state->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    // The port is bound before the thread starts, so Url is right at once. The constructor then
    // waits until the server runs, because stop() does nothing to one that has not started, and
    // the join would never end.
    m_state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    m_state->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://" + m_state->address + ":" + std::to_string(m_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, const std::string& body, int status) {
    const std::scoped_lock lock(m_state->padlock);
    // Replaces the whole answer, so a path that was redirected loses its location.
    m_state->answers[path] = {status, body};
}

void LoopbackServer::Redirect(const std::string& path, const std::string& url, int status) {
    const std::scoped_lock lock(m_state->padlock);
    m_state->answers[path] = {status, "", url};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_state->padlock);
    return m_state->requests;
}
