#pragma once

#include "scenes/kit/Kit.h"

namespace tibba {

struct MysteryBoxOpening {
    /// Drops the box in when it is switched on; the triggers "Play" and "Reset" open it.
    Animator& animator;
    /// Springs out at MenuMysteryBox::REVEAL_TIME: put the prize pictures here.
    GameObject& prize;
};

/// The box rattles, blows its lid and throws up a ball, which bursts into the prize.
MysteryBoxOpening BuildMysteryBoxOpening(kit::Node parent, std::string name);

}  // namespace tibba
