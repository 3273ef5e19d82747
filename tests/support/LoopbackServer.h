#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a loopback address. A path that has no answer gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        /// Of the query and of a posted form, decoded.
        std::map<std::string, std::string> fields;
        std::string body;
    };

    /// A second address, such as 127.0.0.2, stands for another machine.
    explicit LoopbackServer(std::string address = "127.0.0.1");
    ~LoopbackServer();

    /// "http://<address>:<port><path>"
    std::string Url(const std::string& path = "") const;
    /// Answers GET and POST requests for the path from now on.
    void Serve(const std::string& path, const std::string& body, int status = 200);
    void Redirect(const std::string& path, const std::string& url, int status = 302);
    /// Oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
