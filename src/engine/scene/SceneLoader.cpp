#include "engine/scene/SceneLoader.h"

#include <optional>

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Scene.h"

namespace engine::SceneLoader {
namespace {

/// Long enough for a loading screen not to be a flicker.
constexpr double SHORTEST_LOAD_SECONDS = 0.5;

struct Pending : Store<Pending> {
    std::optional<int> index = Application::Config().scenes.empty() ? std::nullopt : std::optional(0);
    double notBefore = 0;
};

const SceneDefinition& Definition(int index) {
    return Application::Config().scenes.at(static_cast<std::size_t>(index));
}

}  // namespace

void Load(int index) {
    const SceneDefinition& definition = Definition(index);
    Pending::Instance().index.reset();
    Scene::Instance().Unload();
    Scene::Instance().Assemble(definition.build);
}

void LoadAsync(int index) {
    if (Definition(index).models) Model::Prefetch(Definition(index).models());
    Pending::Instance().index = index;
    Pending::Instance().notBefore = Time::RealNow() + SHORTEST_LOAD_SECONDS;
}

void Poll() {
    const Pending& pending = Pending::Instance();
    if (!pending.index || Time::RealNow() < pending.notBefore) return;
    // On a simulated clock the load waits for the models, so that it always happens in the same frame.
    if (!Device::Current().IsRealTime() || !Model::IsPrefetching()) Load(*pending.index);
}

}  // namespace engine::SceneLoader
