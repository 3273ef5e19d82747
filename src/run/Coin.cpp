#include "run/Coin.h"

namespace tibba {

void Coin::Awake() {
    meshFilter = gameObject().GetComponent<MeshRenderer>();
    transform().SetRotation({});
    Reset();
}

void Coin::Update() {
    transform().SetLocalRotation(AngleAxis(rot, UP));
    // Wrapped, so that the spin stays smooth however long the game has been open.
    rot = std::fmod(rot + RotationSpeed * Time::Delta(), 360.0f);
}

void Coin::Activate(Vec3 position) {
    IsActive = true;
    MoveTo(position);
}

void Coin::Reset() {
    IsActive = false;
    CurrentCell = nullptr;
    MoveTo(PARKED);
}

void Coin::MoveTo(Vec3 position) {
    Position = position;
    transform().SetPosition(position);
}

}  // namespace tibba
