#include "core/developer/ScreenShotUtility.h"

namespace tibba {

void ScreenShotUtility::Start() {
    index = screenshotIndex.Value();
    std::filesystem::create_directories(folder);
}

void ScreenShotUtility::OnDisable() {
    if (index) screenshotIndex.SetValue(*index);
}

void ScreenShotUtility::Update() {
    if (Input::KeyWentDown(Key::R)) TakeScreenshot();
    if (Input::KeyWentDown(Key::Q)) {
        for (const Ref<GameObject>& menu : menus) menu->SetActive(!menu->IsActiveInHierarchy());
    }
    if (Input::KeyWentDown(Key::T)) {
        autoScreenshotRunning = !autoScreenshotRunning;
        StartRoutine(AutoScreenshots());
    }
}

void ScreenShotUtility::TakeScreenshot() {
    if (!index) return;  // the saved number is read on the first frame
    while (std::filesystem::exists(File(*index))) index = WrappingAdd(*index, 1);
    Graphics::RequestScreenshot(File(*index));
}

Routine ScreenShotUtility::AutoScreenshots() {
    while (autoScreenshotRunning) {
        TakeScreenshot();
        co_await RealSeconds(autoScreenshotWaitTime_Seconds);
    }
}

std::filesystem::path ScreenShotUtility::File(int number) const {
    return folder / fmt::format("Screenshot-{}.png", number);
}

}  // namespace tibba
