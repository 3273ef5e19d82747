#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SceneDefinition {
    /// Makes and wires every object. Nothing wakes until it returns.
    std::function<void()> build;
    /// Names the models that `build` needs, so that they can be read in the background first. May be empty.
    std::function<std::vector<std::string>()> models;
};

namespace SceneLoader {

/// Replaces the running scene at once. Not to be called from inside a frame.
void Load(int index);
/// The running scene goes on for a moment while models are read; it is replaced at the start of a later frame.
void LoadAsync(int index);
/// Called by the application at the start of each frame.
void Poll();

}  // namespace SceneLoader
}  // namespace engine
