#pragma once

namespace tibba {

// Each builds a screen's widgets and wires its fields; ScreenTable calls them.

}  // namespace tibba
