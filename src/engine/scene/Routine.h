#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine is waiting for. Make one with the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

/// Resumes after the per-frame calls of the next frame.
constexpr Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// Resumes after the late calls of this frame, or of the next when those are over.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time; always waits at least one frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A timed sequence, written as a coroutine and run by Component::StartRoutine:
///
///     Routine Lamp::Blink(float period) {
///         while (isOn) {
///             Toggle();
///             co_await Seconds(period);
///         }
///         co_await FadeOut();  // another routine, run to its end
///     }
///
/// Take arguments by value and never write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the end. Rethrows what the routine throws.
    const Wait* Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

struct Routine::promise_type {
    /// Hands an inner routine's failure to the routine that awaited it.
    struct InnerAwaiter : std::suspend_always {
        explicit InnerAwaiter(promise_type& outer) : outer(outer) {}
        void await_resume() const {
            if (outer.error) std::rethrow_exception(std::exchange(outer.error, nullptr));
        }
        promise_type& outer;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Routine&& routine) {
        inner = std::move(routine);
        return InnerAwaiter(*this);
    }

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

/// Names a started routine, so that it can be stopped. Harmless once the routine has ended.
enum class RoutineId : unsigned long long { None };

}  // namespace engine
