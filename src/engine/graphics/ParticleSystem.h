#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// Camera-facing sprites thrown out from the object. They live in world space, and vanish when it is deactivated.
class ParticleSystem : public Component {
public:
    struct Settings {
        Sprite sprite;
        Color colorA = WHITE;  // each particle takes a colour between the two, and fades out
        Color colorB = WHITE;
        float lifetime = 0.5f;
        float startSize = 0.05f;
        float endSize = 0.05f;
        Vec3 velocity;         // in world space
        float scatter = 0.5f;  // speed added in a random direction
        float spawnRadius = 0;
        float gravity = 0;
        float spin = 0;               // at most this many degrees a second, either way
        bool followsEmitter = false;  // particles move along with the object, for effects on something fast
        int burst = 10;               // how many Play throws
    };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float angle = 0;
        float spin = 0;
        float age = 0;  // 0 to 1
    };

    explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    void Emit(int count);
    void Play() { Emit(settings.burst); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    Vec3 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;

    std::vector<Particle> m_particles;
};

}  // namespace engine
