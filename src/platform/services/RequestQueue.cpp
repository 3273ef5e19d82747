#include "platform/services/RequestQueue.h"

namespace platform {

void RequestQueue::Add(Request request) {
    const std::scoped_lock lock(m_lock);
    m_requests.push_back(std::move(request));
    m_changed.notify_all();
}

void RequestQueue::DeliverAnswers(bool waitForRequests) {
    std::unique_lock lock(m_lock);
    if (waitForRequests) m_changed.wait(lock, [this] { return m_requests.empty(); });
    // One at a time, so that an answer that throws loses no others. Those that arrive meanwhile wait for the next call.
    for (std::size_t ready = m_answers.size(); ready > 0; --ready) {
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        lock.unlock();
        answer();
        lock.lock();
    }
}

void RequestQueue::Serve(std::stop_token stop) {
    std::unique_lock lock(m_lock);
    while (m_changed.wait(lock, stop, [this] { return !m_requests.empty(); })) {
        const Request request = std::move(m_requests.front());
        lock.unlock();
        Answer answer = request();
        lock.lock();
        m_answers.push_back(std::move(answer));
        m_requests.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace platform
