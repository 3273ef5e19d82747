#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/Game.h"

namespace tibba {

/// One menu or popup of the game scene.
struct ScreenEntry {
    std::string className;
    bool isPopup = false;
    /// Puts the screen's component on its object and hands it to the menu manager.
    std::function<void(GameObject&)> create;
    /// Builds its widgets. Every screen has been created by then.
    std::function<void()> layOut;
    std::function<void()> open;

    /// Shows it directly, also when no button leads to it.
    void Open() const { open(); }
};

/// Every screen; a later menu is drawn over an earlier one.
std::span<const ScreenEntry> Screens();

}  // namespace tibba
