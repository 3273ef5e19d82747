#pragma once

#include <string>

namespace tibba {

/// A leaderboard's ids on the two game-services platforms.
struct QFLeaderboardID {
    std::string Name;
    std::string AndroidID;
    std::string iOSID;
};

}  // namespace tibba
