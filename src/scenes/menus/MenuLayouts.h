#pragma once

namespace tibba {

class MenuPause;

// Each builds a screen's widgets and wires its fields; ScreenTable calls them.
void Layout(MenuPause& menu);

}  // namespace tibba
