/*
 * Declares one Layout overload for each of five menus; the argument's type picks the overload, so
 * forward declarations are enough.
 */
#pragma once

#include "core/Game.h"

namespace tibba {

class MenuAchievements;
class MenuAwards;
class MenuBoosts;
class MenuCharacter;
class MenuMissions;

void Layout(MenuAchievements& menu);
void Layout(MenuAwards& menu);
void Layout(MenuBoosts& menu);
void Layout(MenuCharacter& menu);
void Layout(MenuMissions& menu);

}  // namespace tibba
