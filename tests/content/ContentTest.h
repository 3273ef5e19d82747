#pragma once

#include "content/TTCharacterData.h"
#include "services/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

/// The catalogue and the remote configuration, without the rest of the game.
class ContentTest : public EngineTest {
protected:
    /// A new launch whose remote configuration has not been asked yet.
    void LaunchWith(const std::string& answer, int status = 200) {
        server.Serve("/config", answer, status);
        config.settingOverrides["remoteConfigUrl"] = server.Url("/config");
        log.clear();
        Restart();
    }
    void Fetch() {
        tibba::PluginInterface::AnalyticsManager::Instance().Create();
        Step(10);
        ASSERT_TRUE(Logged("Fetch Complete"));
    }
    static tibba::TTCharacterData& Populated() {
        tibba::TTCharacterData::Instance().CharPopulationAction();
        return tibba::TTCharacterData::Instance();
    }
    static std::vector<int> Ids(const tibba::TTCharacterData::List& list) {
        std::vector<int> ids;
        for (const tibba::CharacterData* costume : list) ids.push_back(costume->ID);
        return ids;
    }

    LoopbackServer server;
};
