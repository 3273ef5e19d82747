#pragma once

#include "menus/MenuPlay.h"

namespace tibba {

/// Adds the lessons' cards, the swipe arrow and the lean marker to the in-run display.
void AddTutorial(MenuPlay& menu, GameObject& content);

}  // namespace tibba
