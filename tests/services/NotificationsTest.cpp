/*
 * Pauses the game at chosen moments and compares the notifications it writes to a file with the
 * expected schedule. AfterPauseAt sets the clock, sends the game to the background and back, and
 * turns each entry into one line of text. The Monday and Thursday lines name a character, which
 * the helpers look up in the same event calendar that the game has.
 */
#include <nlohmann/json.hpp>

#include "content/CharacterData.h"
#include "events/TTDailyEvents.h"
#include "platform/Files.h"
#include "services/ServicesTest.h"

namespace tibba {
namespace {

class Notifications : public ServicesTest {
protected:
    std::filesystem::path File() const { return config.dataDir / "notifications.json"; }

    /// One line for each notification that a pause at that moment leaves.
    std::vector<std::string> AfterPauseAt(DateTime now) {
        // The clock is set before the pause, because the fire times are worked out from that
        // moment.
        device.now = now;
        SetInBackground(true);
        SetInBackground(false);
        // value() throws if there is no file, so a pause that writes nothing fails the test here.
        const auto file = nlohmann::json::parse(platform::ReadFile(File()).value());
        std::vector<std::string> lines;
        for (const nlohmann::json& entry : file.at("notifications")) {
            EXPECT_EQ(entry.at("channel"), "NotificaitonID");
            EXPECT_EQ(entry.at("smallIcon"), "icon_0");
            // A missing field becomes -1 or an empty text, so it shows up as a difference in the
            // compared line and not as an exception.
            lines.push_back(fmt::format("{} {} every {}: {} {}", entry.value("id", -1), entry.value("fireTime", ""),
                                        entry.value("repeatDays", -1), entry.value("title", ""),
                                        entry.value("text", "")));
        }
        return lines;
    }

    static std::string Monday(int id, DateTime day) {
        // These entries do not repeat, since the character depends on the date. Each week has its
        // own, with ids 10 apart: 3, 13, 23 and so on. Adding 8.5 hours to midnight gives 08:30.
        return fmt::format("{} {} every 0: Manic Monday! Multiplier Madness! +5 Multiplier to {}", id,
                           day.AddHours(8.5).ToString(),
                           ToUpper(TTDailyEvents::Instance().GetMondayCharacterOfferFromDate(day).Name));
    }

    static std::string Thursday(int id, DateTime day) {
        return fmt::format("{} {} every 0: Throwback Thursday! {} Returns! They won't be around for long!", id,
                           day.AddHours(8.5).ToString(),
                           ToUpper(TTDailyEvents::Instance().GetThursdayCharacterFromDate(day).Name));
    }
};

TEST_F(Notifications, EveryPauseLeavesExactlyOneFreshSet) {
    // Set before the start, this title replaces the one for Friday and turns up in the last
    // expected line.
    SetRemoteValue("FridayNotificationTitle", "Fab Friday!");
    Start();
    EXPECT_FALSE(std::filesystem::exists(File()));

    // At 16:00 on a Saturday the 11:45 sale is over, so entry 0 moves on a week to 6 June, while
    // Sunday's is due the next day. The daily reminder at 16:00 also waits until tomorrow.
    const std::vector<std::string> saturday = AfterPauseAt({2026, 5, 30, 16});
    EXPECT_THAT(saturday.at(0), testing::StartsWith("0 2026-06-06T11:45:00"));
    EXPECT_THAT(saturday.at(1), testing::StartsWith("1 2026-05-31T11:45:00"));
    EXPECT_THAT(saturday.at(2), testing::StartsWith("2 2026-05-31T16:00:00"));

    const std::vector<std::string> expected{
        "0 2026-06-06T11:45:00 every 7: Go to the Sale! Get extra Coins and Gems in the Sale!",
        "1 2026-06-07T11:45:00 every 7: Go to the Sale! Get extra Coins and Gems in the Sale!",
        "2 2026-06-02T16:00:00 every 1: Return to Tovi Tibba Run! Tovi Tibba needs your help!",
        Monday(3, {2026, 6, 8}),
        Monday(13, {2026, 6, 15}),
        Monday(23, {2026, 6, 22}),
        Monday(33, {2026, 6, 29}),
        Monday(43, {2026, 7, 6}),
        "4 2026-06-09T08:30:00 every 7: Top Notch Tuesday! 2 For Tuesday! Double character tokens!",
        "5 2026-06-03T08:30:00 every 7: Wacky Wednesday! Jackpot Joy! Increased JACKPOT chance!",
        Thursday(6, {2026, 6, 4}),
        Thursday(16, {2026, 6, 11}),
        Thursday(26, {2026, 6, 18}),
        Thursday(36, {2026, 6, 25}),
        Thursday(46, {2026, 7, 2}),
        "7 2026-06-05T08:30:00 every 7: Fab Friday! Mega Mystery! Increased chance of Gacha Tickets!",
    };
    // At 15:59 on a Tuesday the 16:00 reminder is still a minute away and stays on the same day,
    // but Tuesday's 08:30 has passed and goes to 9 June. Comparing the whole list also proves that
    // nothing of Saturday's set is left.
    EXPECT_EQ(AfterPauseAt({2026, 6, 2, 15, 59}), expected);
}

}  // namespace
}  // namespace tibba
