/*
 * Throws out, moves and removes short-lived particles. Emit adds them at random from one source
 * that all systems share, Animate ages them, and WorldPosition gives the place to draw them. A
 * system is listed in the Stage between OnEnable and OnDisable.
 */
#include "engine/graphics/ParticleSystem.h"

#include <random>

#include "engine/base/Time.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr std::size_t MOST_PARTICLES = 256;

/// Apart from the game's chance, so that an effect never changes a run.
// NOLINTNEXTLINE(bugprone-random-generator-seed): the same effects every time, like the rest of the game
struct Scatter : Store<Scatter> {
    std::minstd_rand source;

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(source); }
    Vec3 Direction() { return Normalized({Between(-1, 1), Between(-1, 1), Between(-1, 1)}); }
};

}  // namespace

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    Scatter& scatter = Scatter::Instance();
    // With followsEmitter the stored positions are offsets from the object, and WorldPosition adds
    // its current position. Changing the setting while particles live would make them jump.
    const Vec3 origin = settings.followsEmitter ? Vec3() : transform().Position();
    // Particles beyond the limit are dropped, not queued: with 250 alive, a burst of 10 adds 6.
    for (int i = 0; i < count && m_particles.size() < MOST_PARTICLES; ++i) {
        const Vec3 direction = scatter.Direction();
        m_particles.push_back({.position = origin + direction * settings.spawnRadius,
                               .velocity = settings.velocity + direction * settings.scatter * scatter.Between(0.5f, 1),
                               .color = Lerp(settings.colorA, settings.colorB, scatter.Between(0, 1)),
                               .angle = settings.spin != 0 ? scatter.Between(0, 360) : 0,
                               .spin = settings.spin * scatter.Between(-1, 1)});
    }
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return settings.followsEmitter ? particle.position + transform().Position() : particle.position;
}

void ParticleSystem::OnEnable() {
    Stage::Instance().particleSystems.push_back(this);
}

void ParticleSystem::OnDisable() {
    // The Stage holds a bare pointer, so it must go before this component does.
    std::erase(Stage::Instance().particleSystems, this);
    m_particles.clear();
}

void ParticleSystem::Animate() {
    const float seconds = Time::Delta();
    for (Particle& particle : m_particles) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        // Age is a fraction of the lifetime: at 0.5 seconds, a frame of 0.1 adds 0.2.
        particle.age += seconds / settings.lifetime;
    }
    // Written as a negation so that an age that is not a number is removed too, as from zero
    // seconds over a zero lifetime.
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < 1); });
}

}  // namespace engine
