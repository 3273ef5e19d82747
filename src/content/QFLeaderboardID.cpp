/*
 * Finds a leaderboard's platform ids by a linear scan in which the first entry of that name wins;
 * Name stays empty in the result.
 */
#include "content/QFLeaderboardID.h"

#include <nlohmann/json.hpp>

#include "services/PluginInterface.h"

namespace tibba {

QFLeaderboardID QFLeaderboardID::FromKeys(std::string_view name) {
    for (const nlohmann::json& board : PluginInterface::GetArray("GameServices/Leaderboards")) {
        if (board.value("Name", "") == name)
            return {.AndroidID = board.value("AndroidID", ""), .iOSID = board.value("iOSID", "")};
    }
    return {};
}

}  // namespace tibba
