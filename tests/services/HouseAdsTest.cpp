#include "core/GameData.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "services/QFHouseAdManager.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

using testing::ElementsAre;

std::string Png(int width, int height) {
    return platform::Bitmap{width, height, std::vector<std::uint8_t>(width * height * 4, 200)}.EncodePng();
}

class HouseAds : public ServicesTest {
protected:
    HouseAds() {
        OverrideKey("HouseAds/AndroidLink", server.Url("/feed"));
        // Interstitials would come before the feed's advert.
        OverrideKey("AdUnits/AndroidInterstitialKeyEndScreen", "");
        server.Serve("/good.png", Png(64, 96));
    }

    std::string Ad(const std::string& slot, const std::string& image = "/good.png", int version = 12,
                   const std::string& link = "HTTPS://example.com/game") const {
        return fmt::format(R"(<ad slotid="{}" updatetime="{}" imgurl="{}" adurl="{}" x="" y="0.5" active="1"/>)", slot,
                           version, image.starts_with('/') ? server.Url(image) : image, link);
    }

    void ServeFeed(const std::string& elements) {
        server.Serve("/feed/true", "<feed><any>" + elements + "</any></feed>");
    }
    static PluginInterface::QFHouseAdManager& Feed() { return PluginInterface::HouseAdInstance(); }
    std::filesystem::path Cache() const { return config.dataDir / "HouseAds"; }

    void DieAndTapTheAdvert() {
        RunAndDie();
        Play(
            "expect menu == MenuHouseAd \n tap MenuHouseAd.advert \n tap MenuHouseAd.closeButton \n until menu == "
            "MenuDeath");
    }
};

TEST_F(HouseAds, AnAdvertFollowsADeathAndComesFromTheCacheWhenOffline) {
    ServeFeed(Ad("DeathScreenPopup"));
    Start();
    DieAndTapTheAdvert();
    EXPECT_TRUE(std::filesystem::exists(Cache() / "DeathScreenPopup12.png"));

    device.online = false;
    Start();
    DieAndTapTheAdvert();
    EXPECT_THAT(device.openedLinks, ElementsAre("HTTPS://example.com/game", "HTTPS://example.com/game"));
    EXPECT_EQ(RequestsFor("/good.png"), 1);
}

TEST_F(HouseAds, AnAdvertForThisGameGivesWayToTheFallBack) {
    config.settingOverrides["storeDetailsUrl"] = "store://details?id=";
    ServeFeed(Ad("DeathScreenPopup", "/good.png", 1, PluginInterface::GetPackageName()) +
              Ad("DeathScreenPopupFallBack", "/good.png", 1, "org.example.other"));
    Start();
    DieAndTapTheAdvert();
    EXPECT_THAT(device.openedLinks, ElementsAre("store://details?id=org.example.other"));
}

TEST_F(HouseAds, TheFeedFillsSlotsThatRotateBackwardsAndSwitchesLinks) {
    ServeFeed(Ad("TopA", "/good.png", 1, "kept") + Ad("TopB") + Ad("TopFALLBACK") + Ad("TopC") +
              Ad("TopA", "/good.png", 1, "same version") + Ad("TopB", "/good.png", 13) +
              R"(<ad slotid="TopOff" updatetime="" x="" y=""/>
                 <container slotid="youtubebuttonlink" active="1" description='{"link": "https://example.com/v"}'/>
                 <container slotid="fbinstalink" description="{}"/>)");
    Start();
    std::vector<std::string> served;
    for (int i = 0; i < 4; ++i) served.push_back(Feed().GetAdFromSlot("Top")->ImageFileName());
    EXPECT_THAT(served, ElementsAre("TopC12.png", "TopB13.png", "TopA1.png", "TopC12.png"));
    EXPECT_EQ(Feed().GetAdvertAtSlot("TopA")->adURL, "kept");
    EXPECT_EQ(Feed().GetAdFromSlot("TopOff"), nullptr);
    EXPECT_TRUE(GameData::isYoutubeLinkActive());
    EXPECT_EQ(GameData::youtubeLink(), "https://example.com/v");
    EXPECT_FALSE(GameData::isFBInstaLinkActive());
}

TEST_F(HouseAds, AFeedReachesNoFileOutsideTheCache) {
    const std::string outside = config.dataDir / "outside";
    const std::string secret = config.dataDir / "secret.png";
    platform::WriteFile(secret, Png(64, 64));
    ServeFeed(Ad("../outside") + Ad(outside) + Ad("Thief", "file://" + secret));
    Start();
    EXPECT_NE(Feed().GetAdvertAtSlot("../outside"), nullptr);
    EXPECT_NE(Feed().GetAdvertAtSlot(outside), nullptr);
    EXPECT_FALSE(std::filesystem::exists(outside + "12.png"));
    EXPECT_EQ(Feed().GetAdvertAtSlot("Thief"), nullptr);
}

TEST_F(HouseAds, AMalformedFeedOrCacheIsIgnored) {
    ServeFeed(Ad("Old"));
    Start();
    const auto cached = platform::ReadFile(Cache() / "advertCache.xml");
    for (const std::string& bad : {Ad("New") + "<open>", Ad("New") + R"(<ad x="0" y="0"/>)",
                                   Ad("New") + R"(<ad updatetime="1" x="left" y="0"/>)"}) {
        ServeFeed(bad);
        Feed().GetXMLFromServer(true);
        RunFor(3);
        EXPECT_NE(Feed().GetAdFromSlot("Old"), nullptr);
        EXPECT_EQ(Feed().GetAdFromSlot("New"), nullptr);
        EXPECT_EQ(platform::ReadFile(Cache() / "advertCache.xml"), cached);
    }

    platform::WriteFile(Cache() / "advertCache.xml", "<feed><ad");
    platform::WriteFile(Cache() / "New12.png", Png(20, 64));
    ServeFeed(Ad("New"));
    Start();
    EXPECT_EQ(Feed().GetAdvertAtSlot("New")->image.Size(), Vec2(64, 96));
}

TEST_F(HouseAds, ImagesThatFailAreRetriedEverMoreRarelyAndHoldNoOtherBack) {
    server.Serve("/heavy.png", Png(64, 64) + std::string(5 << 20, ' '));
    server.Serve("/wide.png", Png(5000, 30));
    server.Serve("/rubbish.png", "<html>not a picture</html>");
    ServeFeed(Ad("Missing", "/late.png") + Ad("Heavy", "/heavy.png") + Ad("Wide", "/wide.png") +
              Ad("Rubbish", "/rubbish.png") + Ad("Good"));
    Start();
    EXPECT_NE(Feed().GetAdvertAtSlot("Good"), nullptr);
    RunFor(35);
    EXPECT_EQ(RequestsFor("/late.png"), 5);
    for (const char* refused : {"Heavy", "Wide", "Rubbish"})
        EXPECT_EQ(Feed().GetAdvertAtSlot(refused), nullptr) << refused;

    server.Serve("/late.png", Png(64, 64));
    RunFor(30);
    EXPECT_NE(Feed().GetAdvertAtSlot("Missing"), nullptr);
}

}  // namespace
}  // namespace tibba
