#pragma once

#include <string>
#include <string_view>

namespace tibba {

/// A leaderboard's ids on the two game-services platforms.
struct QFLeaderboardID {
    std::string Name;
    std::string AndroidID;
    std::string iOSID;

    /// The ids of the leaderboard that the Keys resource lists under this name; empty ones when it lists none.
    static QFLeaderboardID FromKeys(std::string_view name);
};

}  // namespace tibba
