/*
 * Decides what a street piece does to the hero and what it shows: a box test on progress and lean,
 * and components that switch objects by a random draw.
 */
#include "run/CellFurniture.h"

#include <algorithm>

#include "content/RemoteConfigData.h"
#include "core/QFUtility.h"

namespace tibba {

bool CellCollisionArea::Hits(float progress, float lean, bool jumping, bool sliding) const {
    const bool inside = progress >= LengthStart && progress <= LengthEnd && lean >= LeanStart && lean <= LeanEnd;
    // A jump clears only a Jumpable area and a slide only a Duckable one; with neither flag set,
    // she has to be outside the bounds.
    return inside && !(Jumpable && jumping) && !(Duckable && sliding);
}

void CellSceneryObject::Update() {
    SpawnChance = std::clamp(SpawnChance, 0, 100);
}

void RandomObstacle::Start() {
    if (!randomObject.empty()) QFUtility::RandomFromArray(randomObject)->SetActive(true);
}

void VideoBillboardOnOff::OnEnable() {
    Log::Info("VideoPlayer:: Billboard enabled");
    const int draw = Random::Range(0, 101);
    const int chance = RemoteConfigData::VideoPlayerShowChance();
    Log::Info("VideoPlayer:: Random value = {0}, VideoChance = {1}", draw, chance);
    // The comparison is strict, so a chance of 0 never shows the screen.
    playerObj->SetActive(draw < chance);
}

void VideoPlayerOnOff::OnEnable() {
    if (Random::Range(0, 101) > RemoteConfigData::MonthlyCollectibleSpawnChance()) SetActive(false);
}

}  // namespace tibba
