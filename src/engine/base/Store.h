#pragma once

#include <utility>

namespace engine {

/// Called by the application: destroys every store, the youngest first.
void DestroyStores();
void RegisterStore(void (*destroy)());

/// Base of process-wide state: `class PlayerData : public Store<PlayerData>`. The one instance is made on first use and
/// dies with the application, so a new application is a true restart. Use this in place of any mutable static.
/// Main thread only; a store's constructor must not ask for its own instance.
template <class T>
class Store {
public:
    static T& Instance() {
        if (!s_instance) [[unlikely]] {
            s_instance = new T();
            RegisterStore([] { delete std::exchange(s_instance, nullptr); });
        }
        return *s_instance;
    }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

protected:
    Store() = default;
    ~Store() = default;

private:
    static inline T* s_instance = nullptr;
};

}  // namespace engine
