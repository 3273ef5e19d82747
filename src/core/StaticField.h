#pragma once

#include "core/Game.h"

namespace tibba {

/// A process-wide variable that starts afresh with each application. Every call site has its own:
///
///     static int& Lives() { return StaticField([] { return 3; }); }
template <class Initialiser>
auto& StaticField(Initialiser) {
    struct Slot : Store<Slot> {
        decltype(Initialiser{}()) value = Initialiser{}();
    };
    return Slot::Instance().value;
}

}  // namespace tibba
