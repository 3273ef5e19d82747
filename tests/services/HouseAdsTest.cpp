/*
 * Serves a feed of house adverts and their pictures from the loopback server and follows them
 * through download, cache, slot rotation and display after a death. Other tests feed it broken
 * XML, pictures that are missing, too big or no pictures at all, and slot names that point outside
 * the cache. The last two measure the memory that the pictures take. Feeds are served before the
 * start, since that is when the game fetches them, and a second start in the same data folder
 * finds the cache that the first one left.
 */
#include "core/GameData.h"
#include "menus/LoadingBar.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "playtest/FrameMeter.h"
#include "services/QFHouseAdManager.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

using testing::ElementsAre;

/// What the game may take of the device.
constexpr double GAME_MEGABYTES = 200;
/// What the feed's pictures may take together: a dozen at the largest size that the advert draws.
constexpr std::size_t PICTURE_BYTES =
    12 * 4 * static_cast<std::size_t>(QFHouseAd::LARGEST_PICTURE.x * QFHouseAd::LARGEST_PICTURE.y);

/// The sanitizers keep memory of their own, so the process's size says something of the game only without them.
void ExpectTheGameWithinItsMemory() {
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(playtest::ResidentMegabytes(), GAME_MEGABYTES);
#endif
}

// Every byte is 200, four to a pixel. Such an even picture compresses to very little, so its size
// in the download says nothing of its size in memory.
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
    /// The slot ids of that many adverts, in the feed's order, which all show the same picture.
    std::vector<std::string> ServeAdverts(int count, const std::string& image) {
        std::vector<std::string> slots;
        std::string elements;
        for (int i = 0; i < count; ++i) {
            // Padding to three digits, as in DeathScreenPopup007, makes the order of the names
            // agree with the order in the feed.
            slots.push_back(fmt::format("DeathScreenPopup{:03}", i));
            elements += Ad(slots.back(), image);
        }
        ServeFeed(elements);
        return slots;
    }
    static PluginInterface::QFHouseAdManager& Feed() { return PluginInterface::HouseAdInstance(); }
    /// Without starting the feed before the game does.
    static HouseAdPtr Held(const std::string& slot) {
        const auto* feed = FindComponent<PluginInterface::QFHouseAdManager>();
        // With the flag set, an advert still waiting for its picture is returned too. The callers
        // therefore check `image` separately.
        return feed ? feed->GetAdvertAtSlot(slot, true) : nullptr;
    }
    static long PicturesHeld(const std::vector<std::string>& slots) {
        return std::ranges::count_if(slots, [](const std::string& slot) {
            const HouseAdPtr advert = Held(slot);
            return advert && advert->image;
        });
    }
    static std::size_t PictureBytesHeld(const std::vector<std::string>& slots) {
        std::size_t bytes = 0;
        for (const std::string& slot : slots) {
            const HouseAdPtr advert = Held(slot);
            // Counts the decoded pixels and not the compressed file, because those are what stays
            // in memory.
            if (advert && advert->image) bytes += advert->image.Contents().bitmap.pixels.size();
        }
        return bytes;
    }
    /// Within the memory of the game and of the feed.
    static void ExpectTheMemoryKept(const std::vector<std::string>& slots) {
        EXPECT_LE(PictureBytesHeld(slots), PICTURE_BYTES);
        ExpectTheGameWithinItsMemory();
    }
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
    // The name joins the slot and the version, so a new version in the feed gets a file of its
    // own.
    EXPECT_TRUE(std::filesystem::exists(Cache() / "DeathScreenPopup12.png"));

    device.online = false;
    Start();
    DieAndTapTheAdvert();
    EXPECT_THAT(device.openedLinks, ElementsAre("HTTPS://example.com/game", "HTTPS://example.com/game"));
    // One request over both starts shows that the second advert was drawn from the cached file.
    EXPECT_EQ(RequestsFor("/good.png"), 1);
}

TEST_F(HouseAds, AnAdvertForThisGameGivesWayToTheFallBack) {
    config.settingOverrides["storeDetailsUrl"] = "store://details?id=";
    // The first advert links to this game's own package, so the fallback slot is shown in its
    // place. A bare package name is appended to the store address, which gives the link expected
    // below.
    ServeFeed(Ad("DeathScreenPopup", "/good.png", 1, PluginInterface::GetPackageName()) +
              Ad("DeathScreenPopupFallBack", "/good.png", 1, "org.example.other"));
    Start();
    DieAndTapTheAdvert();
    EXPECT_THAT(device.openedLinks, ElementsAre("store://details?id=org.example.other"));
}

TEST_F(HouseAds, TheFeedFillsSlotsThatRotateBackwardsAndSwitchesLinks) {
    // TopA returns with the same version 1, so its first entry and the link \"kept\" remain. TopB
    // returns with 13 instead of 12 and replaces the earlier one.
    ServeFeed(Ad("TopA", "/good.png", 1, "kept") + Ad("TopB") + Ad("TopFALLBACK") + Ad("TopC") +
              Ad("TopA", "/good.png", 1, "same version") + Ad("TopB", "/good.png", 13) +
              R"(<ad slotid="TopOff" updatetime="" x="" y=""/>
                 <container slotid="youtubebuttonlink" active="1" description='{"link": "https://example.com/v"}'/>
                 <container slotid="fbinstalink" description="{}"/>)");
    Start();
    std::vector<std::string> served;
    // Three slots are asked for four times, so the last answer shows the wrap: C, B, A and C
    // again. TopFALLBACK takes no turn while others can be shown.
    for (int i = 0; i < 4; ++i) served.push_back(Feed().GetAdFromSlot("Top")->ImageFileName());
    EXPECT_THAT(served, ElementsAre("TopC12.png", "TopB13.png", "TopA1.png", "TopC12.png"));
    EXPECT_EQ(Feed().GetAdvertAtSlot("TopA")->adURL, "kept");
    EXPECT_EQ(Feed().GetAdFromSlot("TopOff"), nullptr);
    EXPECT_TRUE(GameData::isYoutubeLinkActive());
    EXPECT_EQ(GameData::youtubeLink(), "https://example.com/v");
    // This container has no `active` attribute, unlike the one for the other link, so its link
    // stays off.
    EXPECT_FALSE(GameData::isFBInstaLinkActive());
}

TEST_F(HouseAds, AFeedReachesNoFileOutsideTheCache) {
    // The cache is the HouseAds folder inside dataDir, so \"../outside\" and this absolute path
    // both lead to the same spot. With version 12 the picture would land in outside12.png.
    const std::string outside = config.dataDir / "outside";
    const std::string secret = config.dataDir / "secret.png";
    platform::WriteFile(secret, Png(64, 64));
    ServeFeed(Ad("../outside") + Ad(outside) + Ad("Thief", "file://" + secret));
    Start();
    // The adverts with odd slot names can still be used; they just may not decide where a file is
    // written.
    EXPECT_NE(Feed().GetAdvertAtSlot("../outside"), nullptr);
    EXPECT_NE(Feed().GetAdvertAtSlot(outside), nullptr);
    EXPECT_FALSE(std::filesystem::exists(outside + "12.png"));
    EXPECT_EQ(Feed().GetAdvertAtSlot("Thief"), nullptr);
}

TEST_F(HouseAds, AMalformedFeedOrCacheIsIgnored) {
    ServeFeed(Ad("Old"));
    Start();
    // Each bad feed begins with a sound advert for \"New\". That one must not be taken either: a
    // feed is accepted as a whole or leaves both the adverts and the cache as they were.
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
    // A leftover picture has just the name that version 12 of \"New\" would get, but is 20 wide.
    // The size of 64 by 96 expected below proves that the picture was fetched anew.
    platform::WriteFile(Cache() / "New12.png", Png(20, 64));
    ServeFeed(Ad("New"));
    Start();
    EXPECT_EQ(Feed().GetAdvertAtSlot("New")->image.Size(), Vec2(64, 96));
}

TEST_F(HouseAds, ImagesThatFailAreRetriedEverMoreRarelyAndHoldNoOtherBack) {
    // The picture itself is small and valid; 5 << 20 adds 5,242,880 spaces behind it, so it is the
    // length of the download that is too much.
    server.Serve("/heavy.png", Png(64, 64) + std::string(5 << 20, ' '));
    // Decoded, this would take only 5000 * 30 * 4 = 600,000 bytes, so it tests the limit on the
    // side and not the one on memory.
    server.Serve("/wide.png", Png(5000, 30));
    server.Serve("/rubbish.png", "<html>not a picture</html>");
    ServeFeed(Ad("Missing", "/late.png") + Ad("Heavy", "/heavy.png") + Ad("Wide", "/wide.png") +
              Ad("Rubbish", "/rubbish.png") + Ad("Good"));
    Start();
    // The good advert comes last in the feed and is there straight after the start, although the
    // four before it failed.
    EXPECT_NE(Feed().GetAdvertAtSlot("Good"), nullptr);
    RunFor(35);
    EXPECT_EQ(RequestsFor("/late.png"), 5);
    for (const char* refused : {"Heavy", "Wide", "Rubbish"})
        EXPECT_EQ(Feed().GetAdvertAtSlot(refused), nullptr) << refused;

    // Until now the server had no such picture. A later retry must find it, so failing five times
    // does not give an advert up for good.
    server.Serve("/late.png", Png(64, 64));
    RunFor(30);
    EXPECT_NE(Feed().GetAdvertAtSlot("Missing"), nullptr);
}

TEST_F(HouseAds, PicturesThatDecodeHugeKeepToTheGamesMemoryAndLetTheNextLaunchLoadSmoothly) {
    constexpr int ADVERTS = 12;
    // A few kilobytes on the wire, 64 MB once decoded.
    server.Serve("/huge.png", Png(platform::Bitmap::LONGEST_SIDE, platform::Bitmap::LONGEST_SIDE));
    // Twelve such pictures at 64 MB would need 768 MB, far above the 200 that the game may take,
    // so they have to be held at a smaller size.
    const std::vector<std::string> slots = ServeAdverts(ADVERTS, "/huge.png");
    Start();
    ASSERT_TRUE(RunUntil([&] { return PicturesHeld(slots) == ADVERTS; }));
    ExpectTheMemoryKept(slots);

    // Offline, all twelve pictures come from the cache with no network to spread them out. Launch
    // is used in place of Start so that the loading itself can be watched.
    device.online = false;
    Launch();
    // Holds the count from the check before, so the difference is what has been taken in since.
    long taken = 0;
    ExpectTheLoadingBarKeepsMoving(*this, [&] {
        // A frame that took in every picture at once was held up for seconds.
        EXPECT_LE(PicturesHeld(slots) - taken, 1);
        taken = PicturesHeld(slots);
    });
    ASSERT_TRUE(RunUntil([&] { return PicturesHeld(slots) == ADVERTS; }));
    ExpectTheMemoryKept(slots);
}

TEST_F(HouseAds, ALongFeedIsCutShortToWhatTheMemoryHolds) {
    server.Serve("/full.png", Png(QFHouseAd::LARGEST_PICTURE.x, QFHouseAd::LARGEST_PICTURE.y));
    // At the largest size 12 pictures fill the allowance, so 120 are ten times too many.
    const std::vector<std::string> slots = ServeAdverts(120, "/full.png");
    Start();
    const auto waitsForAPicture = [](const std::string& slot) {
        const HouseAdPtr advert = Held(slot);
        // A slot without an advert does not count as waiting, because a dropped advert will never
        // get a picture.
        return advert && !advert->image;
    };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(slots, waitsForAPicture); }));
    // The feed's order decides who stays: the first advert is kept and the last is dropped.
    EXPECT_NE(Held(slots.front()), nullptr);
    EXPECT_EQ(Held(slots.back()), nullptr);
    ExpectTheMemoryKept(slots);
    // Two separate limits must have been reached, one on the number of adverts and one on the
    // memory of their pictures, and each leaves its own line in the log.
    for (const char* dropped : {"adverts are held already; dropping the advert", "The pictures held take"})
        EXPECT_TRUE(Logged(dropped)) << dropped;
}

}  // namespace
}  // namespace tibba
