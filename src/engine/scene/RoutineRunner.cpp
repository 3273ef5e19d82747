/*
 * Keeps started routines in a map by rising id and resumes each once its wait is over. Stopping or
 * ending only sets isOver, so routines may start or stop others while the map is being walked;
 * Sweep later erases the marked entries. Start runs a routine up to its first wait before
 * returning the id.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const RoutineId id{++m_lastId};
    Resume(m_entries.emplace(id, Entry{owner, std::move(routine)}).first->second);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    if (const auto found = m_entries.find(id); found != m_entries.end()) found->second.isOver = true;
}

void RoutineRunner::StopWhere(const std::function<bool(const Component&)>& condition) {
    for (auto& [id, entry] : m_entries) {
        entry.isOver = entry.isOver || condition(*entry.owner);
    }
}

void RoutineRunner::ResumeDue() {
    for (auto& [id, entry] : m_entries) {
        if (!entry.isOver && IsDue(entry)) Resume(entry);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    // Counted up first: a routine waiting since 4 is due at 5, while one that waits again during
    // this pass records 5 and is left for the next.
    ++m_frameEnds;
    for (auto& [id, entry] : m_entries) {
        if (!entry.isOver && entry.waitingFor == Wait::Kind::EndOfFrame && entry.since < m_frameEnds) Resume(entry);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(m_entries, [](const auto& pair) { return pair.second.isOver; });
}

void RoutineRunner::Resume(Entry& entry) const {
    const Wait* wait = nullptr;
    Log::Guarded([&] { wait = entry.routine.Resume(); });
    if (!wait) {
        entry.isOver = true;
        return;
    }
    entry.waitingFor = wait->kind;
    entry.since = wait->kind == Wait::Kind::EndOfFrame ? m_frameEnds : Time::Frame();
    entry.until = (wait->kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait->seconds;
}

bool RoutineRunner::IsDue(const Entry& entry) {
    // Without the frame check, a zero-second wait begun earlier in this frame would already be
    // due.
    if (entry.waitingFor == Wait::Kind::EndOfFrame || entry.since == Time::Frame()) return false;
    return (entry.waitingFor == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) >= entry.until;
}

}  // namespace engine
