#pragma once

#include "core/Game.h"

namespace tibba {

/// Stripes a list: a row's first child is its background. Rows named "Head..." count, but are left alone.
class OddEvenBackManager : public Component {
public:
    void SetCorrectBackgrounds() const;

protected:
    void Start() override { SetCorrectBackgrounds(); }
};

}  // namespace tibba
