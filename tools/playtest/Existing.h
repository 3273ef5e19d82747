#pragma once

#include "engine/scene/GameObject.h"

namespace playtest {

/// The scene's T, or null. Unlike T::Instance() it never makes one, so looking does not change the game.
template <class T>
T* Existing() {
    static engine::Ref<T> found;
    if (!found) found = engine::FindComponent<T>();
    return found.Get();
}

}  // namespace playtest
