/*
 * Keeps one clock that moves in Advance, while the getters return what it last stored. Scaled and
 * real time run side by side from the same clamped frame length.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/Store.h"

namespace engine::Time {
namespace {

struct Clock : Store<Clock> {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

}  // namespace

float Delta() {
    return Clock::Instance().delta;
}

double Now() {
    return Clock::Instance().now;
}

float RealDelta() {
    return Clock::Instance().realDelta;
}

double RealNow() {
    return Clock::Instance().realNow;
}

float Scale() {
    return Clock::Instance().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so time can stop but not run backwards. Delta changes with the
    // next Advance.
    Clock::Instance().scale = std::max(0.0f, scale);
}

std::uint64_t Frame() {
    return Clock::Instance().frame;
}

void Advance(float seconds) {
    Clock& clock = Clock::Instance();
    // A stall of 2 s counts as 0.25 s; at scale 0.5 delta is then 0.125 s.
    clock.realDelta = std::clamp(seconds, 0.0f, LONGEST_FRAME);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace engine::Time
