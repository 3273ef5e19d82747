/*
 * Hands out a slot and generation per Object; destruction raises the slot's generation, so old ids
 * stop matching when the slot is reused.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace engine {
namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(s_generations.size()));
        // Generations start at 1 because IsAlive takes 0 as no object.
        s_generations.push_back(1);
    }
    m_id = {freeSlots.back(), s_generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // A slot whose generations are used up is retired.
    if (++s_generations[m_id.slot] != 0) freeSlots.push_back(m_id.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("Followed a reference to an object that is not set, or was destroyed");
}

}  // namespace engine
