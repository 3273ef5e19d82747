/*
 * Plays rewarded videos, banners and end-screen adverts through the embedded advert card, and
 * checks who gets paid and which consent each load carries. The advert tests replace the game's
 * reward receivers with a recorder, so `paid` shows what a video led to. The consent tests build
 * on the same fixture, point the region lookup at the loopback server and judge by the log, which
 * they clear before each phase.
 */
#include "menus/MenuMain.h"
#include "menus/NMenuManager.h"
#include "services/ConsentFormPopup.h"
#include "services/EmbeddedAdverts.h"
#include "services/ServicesTest.h"
#include "services/VideoAdsBridge.h"

namespace tibba {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each type is paired with a pointer to the event that pays it, so a test can attach to and check
// all the rewards in one loop. A type left out of this table would go unrecorded in `paid`.
constexpr std::pair<VideoType, Event<> RewardedVideo::*> REWARDS[] = {
    {VideoType::GATCHA, &RewardedVideo::OnVideoWatchedGatcha},
    {VideoType::DEATH_MENU, &RewardedVideo::OnVideoWatchedDeathMenu},
    {VideoType::FREE_STUFF, &RewardedVideo::OnVideoWatchedFreeStuff},
    {VideoType::REVIVE, &RewardedVideo::OnVideoWatchedRevive},
    {VideoType::MAIN_MENU, &RewardedVideo::OnVideoWatchedMainMenu},
    {VideoType::DAILY_TASK, &RewardedVideo::OnVideoWatchedDailyTask},
    {VideoType::CHARACTER_REWARD, &RewardedVideo::OnVideoWatchedCharacterAd},
    {VideoType::DOUBLE_COINS_VIDEO, &RewardedVideo::OnVideoWatchedDoubleCoins},
};

class Adverts : public ServicesTest {
protected:
    static RewardedVideo& Video() { return PluginInterface::AdsInstance().rewardedVideoInstance(); }
    static void ReportReward() { AdvertClient::Current().SharedVideo().onRewarded(); }

    /// Takes the screens' place as the receiver of every reward.
    void StartAndRecordRewards() {
        // The game has to start first: Clear then removes the receivers that the start attached,
        // and the recorder becomes the only one. Recording before the start would leave both in
        // place.
        Start();
        for (const auto& [type, reward] : REWARDS) {
            (Video().*reward).Clear();
            (Video().*reward).Add([this, type] { paid.push_back(type); });
        }
    }

    void Show(VideoType type) {
        // A failed ASSERT here returns from this helper alone, not from the test that called it,
        // so a video that never gets ready also shows up as missing entries in `paid`.
        ASSERT_TRUE(RunUntil([] { return Video().IsReady(); }, 1));
        Video().ShowVideo(type);
    }

    std::vector<VideoType> paid;
};

TEST_F(Adverts, EachPurposeIsPaidItsOwnRewardAndOnlyForAWholeVideo) {
    StartAndRecordRewards();
    for (const auto& [type, reward] : REWARDS) {
        paid.clear();
        // Whatever listens for a revive video closed early is detached, so that closing the REVIVE
        // video in this loop has no consequence in the game.
        Video().OnVideoClosedEarlyRevive.Clear();
        Show(type);
        // The same type is shown twice: closed early it must pay nothing, watched to the end
        // exactly one entry. ElementsAre would also catch a reward paid twice or through another
        // type's event.
        Play("advert close \n wait 0.5");
        EXPECT_THAT(paid, IsEmpty());
        Show(type);
        Play("advert finish \n wait 0.5");
        EXPECT_THAT(paid, ElementsAre(type));
    }
}

TEST_F(Adverts, ARewardMayFollowTheCloseByAMomentButALateOneNeverPaysForTheNextVideo) {
    StartAndRecordRewards();
    Show(VideoType::GATCHA);
    // The reward is reported two steps after the close and still counts. The further 20 steps give
    // a second payment time to appear.
    EmbeddedAdverts::Instance().card->Close();
    Step(2);
    ReportReward();
    Step(20);
    EXPECT_THAT(paid, ElementsAre(VideoType::GATCHA));

    // This time the reward comes a whole second after the close, which is too late for its own
    // video. The FREE_STUFF video that follows is closed early too, so a second entry in `paid`
    // could only come from the stale reward.
    Show(VideoType::GATCHA);
    Play("advert close \n wait 1");
    ReportReward();
    Show(VideoType::FREE_STUFF);
    Play("advert close \n wait 1");
    EXPECT_THAT(paid, ElementsAre(VideoType::GATCHA));
}

TEST_F(Adverts, WithoutUnitIdsNothingShowsAndTheGameGoesOn) {
    for (const char* unit : {"BannerKey", "InterstitialKeyEndScreen", "VideoKey"})
        OverrideKey(fmt::format("AdUnits/Android{}", unit), "");
    Start();
    Video().ShowVideo(VideoType::REVIVE);
    // A request that cannot be met must leave no trace: had REVIVE been remembered, it would look
    // like a video in progress.
    EXPECT_EQ(Video().lastVideoType, VideoType::NONE);
    EXPECT_TRUE(Logged("BannerAd Failed to load: "));
    RunAndDie();
    Play("expect menu == MenuDeath \n expect visible:Advert.panel == 0 \n expect visible:Advert.banner == 0");
}

TEST_F(Adverts, MenusStandAboveTheBannerAtEveryScreenShape) {
    Start();
    // The shapes run from the usual 9:16 through the narrower 3:7 to a 4:3 screen that is wider
    // than high.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {450, 1050}, {1200, 900}}) {
        Resize(size);
        Play("open MenuBoosts \n wait 1 \n expect visible:Advert.banner == 1");
        const float bannerTop = EmbeddedAdverts::Instance().bannerPanel->rectTransform().WorldRect().max.y;
        const float menuBottom = NMenuManager::Instance().currentMenu->Panel->rectTransform().WorldRect().min.y;
        // A target of 2 with a tolerance of 2 accepts gaps from 0 to 4: the menu may touch the
        // banner but not overlap it, nor float far above it.
        EXPECT_NEAR(menuBottom - bannerTop, 2, 2);
        Play("back \n wait 1");
    }
}

class Consent : public Adverts {
protected:
    Consent() { config.settingOverrides["consentHost"] = server.Url(); }

    static constexpr const char* LOOKUP = "/getconfig/pubvendors";
};

TEST_F(Consent, IsAskedInItsRegionAndAWithdrawalReachesEveryLaterLoad) {
    server.Serve(LOOKUP, R"({"is_request_in_eea_or_unknown": true})");
    Start();
    // The back key is pressed while the question is up, and the tap on YesButton after it works
    // only if the popup is still there. The question can thus be answered but not dismissed.
    Play("until popup == ConsentFormPopup \n wait 1 \n back \n wait 1 \n tap ConsentFormPopup.YesButton \n wait 1");

    // With the log emptied, the npa checks below see only the loads that follow the crash, which
    // must use the answer given before it.
    log.clear();
    Crash();
    EXPECT_NE(Probe("popup"), "ConsentFormPopup");
    EXPECT_TRUE(Logged("npa=0"));
    EXPECT_FALSE(Logged("npa=1"));

    log.clear();
    Play(
        "tap MenuMain.settingsButton \n tap MenuSettings.GDPRConsentFormButton \n tap ConsentFormPopup.NoButton \n "
        "wait 1");
    Play("back \n wait 1");
    // The death brings up the end-screen advert and Show a video, so that each of the three units
    // has a reason to load again after the withdrawal.
    RunAndDie();
    Play("advert close \n until menu == MenuDeath");
    Show(VideoType::NONE);
    Play("advert close \n wait 2");
    for (const char* unit : {"banner", "end-screen", "video"})
        EXPECT_TRUE(Logged(fmt::format("{} with npa=1", unit))) << unit;
    EXPECT_TRUE(Logged("mediation consent False"));
    EXPECT_FALSE(Logged("npa=0"));
}

TEST_F(Consent, TheLookupWaitsForANetworkAndIsRepeatedUntilAnAnswerMakesSense) {
    device.online = false;
    Start();
    RunFor(15);
    EXPECT_EQ(RequestsFor(LOOKUP), 0);

    device.online = true;
    // The answers fail in three ways: text that is no JSON, JSON that is no object, and a field of
    // the wrong type.
    for (const char* rubbish : {"<html>", "[1]", R"({"is_request_in_eea_or_unknown": "maybe"})"}) {
        server.Serve(LOOKUP, rubbish);
        RunFor(7.1f);
        EXPECT_FALSE(ConsentFormPopup::downloadedEEALocation()) << rubbish;
    }
    server.Serve(LOOKUP, "{}");
    // Counted before the good answer is fetched, so exactly one more request in the next 30
    // seconds proves that the repeating stops. An object without the field is a valid answer and
    // means outside the region.
    const int unanswered = RequestsFor(LOOKUP);
    RunFor(30);
    EXPECT_EQ(RequestsFor(LOOKUP), unanswered + 1);
    EXPECT_TRUE(ConsentFormPopup::downloadedEEALocation());
    EXPECT_FALSE(ConsentFormPopup::isInEEAOrUnknown());
}

}  // namespace
}  // namespace tibba
