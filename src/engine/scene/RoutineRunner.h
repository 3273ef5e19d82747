#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace engine {

/// The scene's running routines, resumed in the order they were started.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopWhere(const std::function<bool(const Component& owner)>& condition);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have ended. None may be running.
    void Sweep();

private:
    struct Entry {
        Ref<Component> owner;
        Routine routine;
        Wait::Kind waitingFor = Wait::Kind::NextFrame;
        std::uint64_t since = 0;  // a frame, or for EndOfFrame a count of frame ends
        double until = 0;
        bool isOver = false;
    };

    void Resume(Entry& entry) const;
    static bool IsDue(const Entry& entry);

    std::map<RoutineId, Entry> m_entries;
    unsigned long long m_lastId = 0;
    std::uint64_t m_frameEnds = 0;
};

}  // namespace engine
