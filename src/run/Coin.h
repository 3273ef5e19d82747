#pragma once

#include "run/stCell.h"

namespace tibba {

enum class CoinDestroyReason { DEFAULT, RECYCLING_TILE, PLAYER_PICKUP, DELETE_ALL };

/// A spinning coin. An idle one is parked far below the street.
class Coin : public Component {
public:
    static constexpr float RotationSpeed = 180;
    static constexpr Vec3 PARKED{0, -10000, 0};

    Vec3 Position;
    bool IsActive = false;
    CellPtr CurrentCell;
    Ref<MeshRenderer> meshFilter;
    int MonetaryValue = 1;

    void Activate(Vec3 position);
    void Deactivate(CoinDestroyReason /*reason*/ = CoinDestroyReason::DEFAULT) { Reset(); }
    void Reset();
    void MoveTo(Vec3 position);

protected:
    void Awake() override;

private:
    void Update() override;

    float rot = 0;
};

}  // namespace tibba
