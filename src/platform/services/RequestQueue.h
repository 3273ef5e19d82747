#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Carries out requests one after another on a thread of its own, and hands their answers back to the owner's thread.
/// Destroying it finishes the requests already made and drops their answers.
class RequestQueue {
public:
    using Answer = std::function<void()>;
    using Request = std::function<Answer()>;

    /// A request must not throw.
    void Add(Request request);
    /// Runs the answers that are ready; with `waitForRequests`, of every request made so far.
    void DeliverAnswers(bool waitForRequests);

private:
    void Serve(std::stop_token stop);

    std::mutex m_lock;
    std::condition_variable_any m_changed;
    std::deque<Request> m_requests;  // the first may be in progress
    std::deque<Answer> m_answers;
    std::jthread m_worker{std::bind_front(&RequestQueue::Serve, this)};
};

}  // namespace platform
