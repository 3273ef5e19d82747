/*
 * Carries one robot from placement to disappearance. OnStart sets its state afresh, so the same
 * object can be started again; OnUpdate then walks it until Smash is called, and flies it off
 * after that. ChavActive turns false once it has shrunk away. Its shadow is a separate pooled
 * object, taken in OnStart and given back at the end.
 */
#include "run/Chav.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "run/Heading.h"
#include "run/stCell.h"

namespace tibba {
namespace {

constexpr float SCALE = 1.38f;
constexpr float SLOT_SPACING = 1.2f;
constexpr float LARGEST_DRIFT = 0.001f;
constexpr float GONE_AT_SCALE = 0.1f;
constexpr float SHADOW_HEIGHT = 0.001f;
constexpr Vec3 OFFSCREEN{-10000};

}  // namespace

void Chav::Awake() {
    m_Renderer = gameObject().GetComponentInChildren<SkinnedMeshRenderer>();
    // For a model without a skinned mesh. If this finds nothing either, Show has no effect.
    if (!m_Renderer) m_Renderer = gameObject().GetComponentInChildren<MeshRenderer>();
    animator = gameObject().GetComponent<Animator>();
}

void Chav::OnStart(Vec3 cellCentre, enCellDir direction, int slot) {
    smashedParticles = gameObject().GetComponentInChildren<ParticleSystem>();
    const float across = Random::Range(-GameConstants::ChavMaxWidth, GameConstants::ChavMaxWidth);
    // Slots are 1.2 apart, counted from the offset for progress 0, so slot 4 stands 4.8 beyond
    // slot 0.
    const float along = OffsetInCell(0) + static_cast<float>(slot) * SLOT_SPACING;
    if (IsHeading(direction)) transform().SetRotation(Facing(direction));
    transform().SetLocalScale(SCALE);

    RandomSmashDirection = Random::Range(-LARGEST_DRIFT, LARGEST_DRIFT);
    Smashed = false;
    AttackAnimationApplied = false;
    Direction = direction;
    SetPosition(cellCentre + LaneAxis(direction) * across + glm::abs(Ahead(direction)) * along);
    SmashYSpeed = InitialSmashYSpeed;
    if (animator) animator->SetTrigger("Run");
    // Kept out of sight until the next OnUpdate moves it under the robot.
    m_ShadowObject = PoolingManager::Create(ShadowTemplate, OFFSCREEN);
    ChavActive = true;
    m_SmashTime = 0;
}

void Chav::OnUpdate(float deltaTime) {
    if (Smashed) {
        Fly(deltaTime);
    } else {
        Walk(deltaTime);
    }
    // Tested again because Fly may just have ended the robot and given its shadow back.
    if (ChavActive) SetShadowAtChavPosition();
}

void Chav::Smash() {
    Smashed = true;
    PlaySmashedParticle();
    if (animator) animator->SetTrigger("Death");
}

void Chav::Fly(float deltaTime) {
    // Starts at 2 and loses 2 a second, so it is still 0.2 upwards when the robot vanishes after
    // 0.9 seconds.
    SmashYSpeed -= SmashYGravity * deltaTime;
    if (IsHeading(Direction)) {
        // Her run speed is added so that the robot draws ahead of her instead of being overtaken.
        const Vec3 velocity = Ahead(Direction) * (GameData::PlayerRunSpeed() + SmashSpeed) + UP * SmashYSpeed;
        SetPosition(m_Position + velocity * deltaTime + LaneAxis(Direction) * RandomSmashDirection);
    }

    m_SmashTime += deltaTime;
    // Falls from 1 to 0 over one second and reaches GONE_AT_SCALE at 0.9.
    const float scale = Lerp(1, 0, m_SmashTime);
    transform().SetLocalScale(scale);
    if (scale <= GONE_AT_SCALE) {
        ChavActive = false;
        SetShadowOffscreen();
    }
}

void Chav::Walk(float deltaTime) {
    const CellPtr& heroCell = GameData::PlayerCurrentCell();
    // It is the hero's cell that counts, not the robot's: until she is on a straight ChavBash
    // cell, the robot stands still.
    if (heroCell && heroCell->CellType == enCellType::ChavBash && !heroCell->IsCorner()) {
        SetPosition(m_Position - Ahead(Direction) * Speed * deltaTime);
    }
}

void Chav::SetPosition(Vec3 position) {
    transform().SetPosition(position);
    m_Position = position;
}

void Chav::PlaySmashedParticle() const {
    if (smashedParticles) smashedParticles->Play();
}

void Chav::Show(bool shown) const {
    if (m_Renderer) m_Renderer->SetEnabled(shown);
}

void Chav::SetShadowAtChavPosition() const {
    if (m_ShadowObject) m_ShadowObject->transform().SetPosition({m_Position.x, SHADOW_HEIGHT, m_Position.z});
}

void Chav::SetShadowOffscreen() {
    // Forgotten as well as returned: the pool may hand it to another robot.
    PoolingManager::Recycle(std::exchange(m_ShadowObject, nullptr));
}

}  // namespace tibba
