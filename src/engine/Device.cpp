/*
 * Looks up the running application's device and derives from its window a centred play area no
 * wider than 3:4.
 */
#include "engine/Device.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {

Device& Device::Current() {
    return Application::Current().m_device;
}

int Screen::Width() {
    // A window of 1920 x 1200 gives a width of 900 and side bars of 510; a narrower window is used
    // whole.
    return std::max(1, std::min(Device::Current().WindowSize().x, Height() * 3 / 4));
}

int Screen::Height() {
    return std::max(1, Device::Current().WindowSize().y);
}

int Screen::Left() {
    return (Device::Current().WindowSize().x - Width()) / 2;
}

}  // namespace engine
