#pragma once

namespace tibba {

class MenuDeath;
class MenuMain;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuSettings;

// Each builds a screen's widgets and wires its fields; ScreenTable calls them.
void Layout(MenuDeath& menu);
void Layout(MenuMain& menu);
void Layout(MenuPause& menu);
void Layout(MenuPlay& menu);
void Layout(MenuResurrection& menu);
void Layout(MenuSettings& popup);

}  // namespace tibba
