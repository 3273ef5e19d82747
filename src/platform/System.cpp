#include "platform/System.h"

#include <SDL.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <strings.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "platform/Files.h"

namespace platform::System {
namespace {

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// Its place in the list of sensors.
std::optional<int> FindAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return index;
    }
    return std::nullopt;
}

}  // namespace

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string Model() {
    const std::string product = ReadFile("/sys/class/dmi/id/product_name").value_or(Kernel().machine);
    return product.substr(0, product.find('\n'));
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

std::string StackTrace() {
    constexpr int MOST_FRAMES = 32;
    std::array<void*, MOST_FRAMES> frames;
    const int count = backtrace(frames.data(), MOST_FRAMES);
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    if (!lines) return {};

    std::string trace;
    for (std::string_view line : std::span(lines.get(), count)) {
        // The folder may hold the player's name, and the raw address differs from launch to launch.
        line.remove_prefix(line.rfind('/') + 1);
        trace += fmt::format("{}\n", line.substr(0, line.rfind(" [")));
    }
    return trace;
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
    }
    return false;
}

bool OpenLink(const std::string& url) {
    // Links come from downloaded feeds too, and the desktop would just as well open a file or start a program.
    // A scheme may be written in capitals.
    const auto hasScheme = [&](const char* scheme) { return strncasecmp(url.c_str(), scheme, strlen(scheme)) == 0; };
    return std::ranges::any_of(std::array{"https://", "http://", "mailto:"}, hasScheme) &&
           SDL_OpenURL(url.c_str()) == 0;
}

void KeepScreenAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

bool StartAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
    const std::optional<int> index = FindAccelerometer();
    return index && SDL_SensorOpen(*index);
}

std::array<float, 3> Acceleration() {
    std::array<float, 3> reading{};
    if (const std::optional<int> index = FindAccelerometer()) {
        SDL_SensorGetData(SDL_SensorFromInstanceID(SDL_SensorGetDeviceInstanceID(*index)), reading.data(), 3);
    }
    // The sensor gives the push that holds the device up.
    for (float& axis : reading) axis /= -SDL_STANDARD_GRAVITY;
    return reading;
}

}  // namespace platform::System
