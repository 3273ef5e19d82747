#pragma once

#include "core/Singleton.h"

namespace tibba {

/// Starts crash reporting on the first frame.
class CrashReportManager : public Singleton<CrashReportManager> {
public:
    /// For trying the reporter out: throws after two seconds.
    static Routine ITestCrash();

protected:
    void Start() override;
};

}  // namespace tibba
