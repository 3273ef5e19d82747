#pragma once

#include "core/Game.h"

namespace tibba {

/// Counts ".", "..", "..." after a text, on the label of its object.
class ThreeDots : public Component {
public:
    float delayBetweenDots = 0.5f;
    std::string prefixText;

protected:
    void OnEnable() override { StartRoutine(DoThreeDots()); }

private:
    Routine DoThreeDots();
};

}  // namespace tibba
