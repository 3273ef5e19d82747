/*
 * Runs the platform's start hook and then fills the leaderboard list from the array
 * GameServices/Leaderboards.
 */
#include "services/GameServices.h"

#include <nlohmann/json.hpp>

namespace tibba {

void PluginInterface::GameServices::Create() {
    OnStart();
    LoadLeaderboards();
}

void PluginInterface::GameServices::LoadLeaderboards() {
    for (const nlohmann::json& entry : GetArray("GameServices/Leaderboards")) {
        // An absent field becomes an empty string. Entries are appended, so loading twice would
        // list every board twice.
        leaderBoardList.push_back({.Name = entry.value("Name", ""),
                                   .AndroidID = entry.value("AndroidID", ""),
                                   .iOSID = entry.value("iOSID", "")});
        Log::Info("LB = {}", leaderBoardList.back().Name);
    }
}

}  // namespace tibba
