#pragma once

#include "core/prefs/LocalPrefs.h"

namespace tibba {

/// R takes a screenshot, T starts and stops taking one at intervals, and Q hides and shows the menus.
class ScreenShotUtility : public Component {
public:
    std::vector<Ref<GameObject>> menus;
    float autoScreenshotWaitTime_Seconds = 1;
    std::filesystem::path folder = "Screenshots";

    /// Into the first numbered file that is free.
    void TakeScreenshot();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Update() override;
    Routine AutoScreenshots();
    std::filesystem::path File(int number) const;

    bool autoScreenshotRunning = false;
    std::optional<int> index;  // none before the first frame
    LocalPrefsInt screenshotIndex{"screenshotIndex", 0, true};
};

}  // namespace tibba
