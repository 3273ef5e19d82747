#pragma once

#include <limits>

#include "scenes/kit/Widgets.h"

// How the screens show off costumes.
namespace tibba::kit {

/// The icons of the costumes that are won by their tokens, in the order of the token counters.
inline constexpr std::array TOKEN_ICONS{"tokenAlien", "tokenJudo", "tokenHotdog", "tokenGokart"};

/// A podium at the foot of `stand`. Models go in the holder that is returned, which is what is named.
Transform& Podium(Node stand, std::string name, float width, float lift = 0);

/// A podium in rays of light, laid out in `size` and scaled to whatever `room` the screen's shape leaves it. Its holder
/// turns the models, which face away from the screen, towards it.
Transform& Showcase(Node room, std::string name, Vec2 size, float podiumWidth,
                    float largestScale = std::numeric_limits<float>::max());

}  // namespace tibba::kit
