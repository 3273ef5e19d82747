#pragma once

#include <memory>

#include "core/Game.h"
#include "progression/Awards.h"

namespace tibba {

/// Awards never move once made: rows and banners point at them.
using AwardList = std::vector<std::unique_ptr<Awards>>;

class AwardDefinition {
public:
    /// A new set of every award, in AwardType order, from the remote configuration as it is now. They are not loaded.
    static AwardList Awards();
};

}  // namespace tibba
