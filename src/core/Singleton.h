#pragma once

#include <mutex>

#include "core/Game.h"

namespace tibba {

/// Base of every scene-wide manager: `class AudioManager : public Singleton<AudioManager>`.
template <class Manager>
class Singleton : public Component {
public:
    /// Adopts the first active Manager of the scene, or makes one, and keeps it across scene loads. The manager may not
    /// have woken yet.
    static Manager& Instance() {
        // Re-entrant, because a new manager wakes inside this call and may ask for any manager.
        const std::scoped_lock lock(padlock);
        if (!instance) [[unlikely]] {
            Resolve();
        }
        return *instance;
    }

private:
    static void Resolve() {
        instance = FindComponent<Manager>();
        if (!instance) instance = GameObject::Create().AddComponent<Manager>();
        KeepAcrossScenes(instance->gameObject());
    }

    // The handle empties itself when the application ends, so a restart resolves afresh.
    static inline Ref<Manager> instance;
    static inline std::recursive_mutex padlock;
};

}  // namespace tibba
