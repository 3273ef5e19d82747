/*
 * Puts off the start of crash reporting until the next frame, and starts it only if the dependency
 * check passes; otherwise an error is logged and no exception listener is added.
 */
#include "services/CrashReportManager.h"

#include "services/CrashReporter.h"

namespace tibba {
namespace {

Routine SetUpCrashReporting() {
    co_await NextFrame();
    if (CrashReporter::CheckDependencies()) {
        CrashReporter::Start();
        Log::Info("Crash reporting is set up");
    } else {
        Log::Error("Could not resolve all of the crash reporter's dependencies: Unavailable");
    }
}

}  // namespace

void CrashReportManager::Start() {
    StartRoutine(SetUpCrashReporting());
}

Routine CrashReportManager::ITestCrash() {
    co_await Seconds(2);
    Log::Info("Crashing on purpose");
    throw std::runtime_error("Test Crash! Please Ignore!");
}

}  // namespace tibba
