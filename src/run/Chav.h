#pragma once

#include "core/CellTypes.h"
#include "core/Game.h"

namespace tibba {

/// A street robot: it walks at the hero and, once she has run into it, flies off ahead of her.
class Chav : public Component {
public:
    static constexpr float Speed = 1;
    static constexpr float SmashSpeed = 7;
    static constexpr float InitialSmashYSpeed = 2;
    static constexpr float SmashYGravity = 2;

    bool ChavActive = false;
    bool Smashed = false;
    /// The hero has already swung at this one.
    bool AttackAnimationApplied = false;
    /// Which of the manager's templates it was made from.
    int index = 0;
    enCellDir Direction = enCellDir::North;
    Template ShadowTemplate;

    /// Stands it in slot 0 to 4 along the cell whose centre is given.
    void OnStart(Vec3 cellCentre, enCellDir direction, int slot);
    void OnUpdate(float deltaTime);
    void Smash();

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position);

    void PlaySmashedParticle() const;
    void SetObjectActive() const { Show(true); }
    void SetObjectInactive() const { Show(false); }
    void SetShadowAtChavPosition() const;
    void SetShadowOffscreen();

protected:
    void Awake() override;

private:
    void Fly(float deltaTime);
    void Walk(float deltaTime);
    void Show(bool shown) const;

    float m_SmashTime = 0;
    float SmashYSpeed = InitialSmashYSpeed;
    float RandomSmashDirection = 0;
    Vec3 m_Position;
    Ref<ParticleSystem> smashedParticles;
    Ref<GameObject> m_ShadowObject;
    Ref<MeshRenderer> m_Renderer;
    Ref<Animator> animator;
};

}  // namespace tibba
