#pragma once

#include "core/Game.h"

namespace tibba {

/// Calls `show` once a frame with the fraction of `seconds` that has passed: first with 0, last with exactly 1.
inline Routine Tween(float seconds, std::function<void(float fraction)> show) {
    float timer = 0;
    while (timer < seconds) {
        show(timer / seconds);
        timer += Time::Delta();
        co_await NextFrame();
    }
    show(1);
}

}  // namespace tibba
