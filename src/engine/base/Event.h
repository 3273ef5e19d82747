#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A multicast callback. Handlers run in the order added; changes made by a handler apply from the next call.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { m_entries.push_back({{}, std::move(handler)}); }

    /// The handler is dropped when `owner` is destroyed or removed.
    void Add(const Object* owner, Handler handler) { m_entries.push_back({owner->Id(), std::move(handler)}); }

    /// `button->onClick.Add(this, &MenuPause::ResumeButtonOnClick)`
    template <class Owner, class Base, class... Params>
    void Add(Owner* owner, void (Base::*method)(Params...)) {
        Add(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Removes every handler that was added for `owner`.
    void Remove(const Object* owner) {
        std::erase_if(m_entries, [id = owner->Id()](const Entry& entry) { return entry.owner == id; });
    }
    void Clear() { m_entries.clear(); }
    bool HasHandlers() const { return !m_entries.empty(); }

    void operator()(Args... args) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.IsOrphan(); });
        for (const Entry& entry : std::vector(m_entries)) {
            if (!entry.IsOrphan()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        ObjectId owner;
        Handler handler;

        bool IsOrphan() const { return owner != ObjectId{} && !owner.IsAlive(); }
    };
    std::vector<Entry> m_entries;
};

}  // namespace engine
