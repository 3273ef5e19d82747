/*
 * Drives a chain of nested routines from the outermost: the innermost runs to its next wait, and
 * its end or failure is handed on by resuming the routine that awaited it.
 */
#include "engine/scene/Routine.h"

namespace engine {

const Wait* Routine::Resume() {
    while (m_handle && !m_handle.done()) {
        promise_type& promise = m_handle.promise();
        try {
            if (const Wait* wait = promise.inner.Resume()) return wait;
        } catch (...) {
            promise.error = std::current_exception();
        }
        promise.inner = {};

        m_handle.resume();
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        if (!m_handle.done() && !promise.inner.m_handle) return &promise.wait;
    }
    return nullptr;
}

}  // namespace engine
