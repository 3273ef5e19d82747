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
    while (std::filesystem::exists(File())) index = WrappingAdd(*index, 1);
    Graphics::RequestScreenshot(File());
}

Routine ScreenShotUtility::AutoScreenshots() {
    while (autoScreenshotRunning) {
        TakeScreenshot();
        co_await RealSeconds(autoScreenshotWaitTime_Seconds);
    }
}

std::filesystem::path ScreenShotUtility::File() const {
    return folder / fmt::format("Screenshot-{}.png", index.value());
}

}  // namespace tibba
