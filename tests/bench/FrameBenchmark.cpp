/*
 * Times launches, single frames and the saving of a preference, using scripted play sessions.
 * Frame runs its script before the timed loop, so only the steps count, whereas FirstFrame builds
 * its session inside the loop to include that cost.
 */
#include <benchmark/benchmark.h>

#include "playtest/Script.h"

namespace {

/// Everything of a frame but the drawing.
void Frame(benchmark::State& state, const char* setUp) {
    playtest::Session session;
    playtest::RunScript(session, setUp);
    for ([[maybe_unused]] auto iteration : state) session.Step();
}

void Launch(benchmark::State& state) {
    playtest::Session session;
    for ([[maybe_unused]] auto iteration : state) session.Start();
}

/// From nothing, with a new window, to the loading screen being drawn.
void FirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        playtest::Session session;
        session.drawsEveryFrame = true;
        session.Launch();
        session.Step();
    }
}

void FlushOnePreference(benchmark::State& state) {
    const playtest::Session session;
    int value = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The value changes each time, so that no save repeats the one before.
        engine::Preferences::SetInt("counter", ++value);
        engine::Preferences::Save();
    }
}

BENCHMARK_CAPTURE(Frame, MainMenu, "start")->Unit(benchmark::kMicrosecond);
// The fixed count makes each measurement cover the same 10,000 steps after distance 100, instead
// of a number chosen by the library.
BENCHMARK_CAPTURE(Frame, Running, "start \n autopilot on \n tap MenuMain.playButton \n until distance > 100")
    ->Iterations(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Launch)->Unit(benchmark::kMillisecond);
BENCHMARK(FlushOnePreference)->Unit(benchmark::kMicrosecond);

}  // namespace
