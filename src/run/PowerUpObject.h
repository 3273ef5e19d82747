#pragma once

#include "core/Game.h"

namespace tibba {

enum class PowerUpType {
    SlowTime,
    CoinMultiplier,
    Sprint,
    Invincibility,
    Magnet,
    TripleValue,
    DailyTaskLetter,
    MysteryBoxToken,
    CollectablesCharacter,
};

/// A pick-up standing on the street.
struct PowerUpObject {
    Ref<GameObject> mesh;
    PowerUpType type = PowerUpType::SlowTime;
};

}  // namespace tibba
