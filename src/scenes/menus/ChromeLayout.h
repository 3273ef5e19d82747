#pragma once

#include "scenes/kit/Widgets.h"

namespace tibba {

class NMenuManager;

// What the screens share. Each is built on top of what `parent` already holds.
void BuildCurrencyBar(NMenuManager& menus, kit::Node parent);
void BuildMissionPanel(NMenuManager& menus, kit::Node parent);
void BuildMessageBox(kit::Node parent);
void BuildNotificationDropdown(kit::Node parent);

struct LoadingScreen {
    GameObject& panel;
    Slider& bar;
};
LoadingScreen BuildLoadingScreen(kit::Node parent);

}  // namespace tibba
