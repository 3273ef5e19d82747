/*
 * Keeps enabled cameras in the stage's list, sorted by Serial because they may be enabled in any
 * order.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/graphics/Stage.h"

namespace engine {

void Camera::OnEnable() {
    Stage::Instance().cameras.push_back(this);
    std::ranges::sort(Stage::Instance().cameras, {}, &Camera::Serial);
}

void Camera::OnDisable() {
    std::erase(Stage::Instance().cameras, this);
}

}  // namespace engine
