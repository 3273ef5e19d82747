#pragma once

#include <array>
#include <string>

/// Facts about the machine, and what the game may ask of it.
namespace platform::System {

std::string OperatingSystem();
std::string Model();
int MemoryMegabytes();
/// Gives the system back what has been freed, which after a load is a good deal.
void ReturnFreeMemory();
/// A network interface other than loopback is up.
bool HasNetwork();
/// The calls that led here, innermost first, one a line: "tibba(+0x1a2b)". addr2line turns an offset into a place.
std::string StackTrace();

/// Hands a web or mail link to the desktop, without a shell. False for any other kind, or when that fails.
bool OpenLink(const std::string& url);

// These need a Window.

void KeepScreenAwake(bool awake);
/// Starts the first accelerometer, which then runs for as long as the window lives. False when there is none.
bool StartAccelerometer();
/// Which way gravity pulls, in g, x to the right of the screen.
std::array<float, 3> Acceleration();

}  // namespace platform::System
