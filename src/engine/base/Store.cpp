#include "engine/base/Store.h"

#include <vector>

namespace engine {
namespace {
constinit std::vector<void (*)()> destroyers;
}

void RegisterStore(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyStores() {
    // A dying store may bring another back to life, by logging for instance.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace engine
