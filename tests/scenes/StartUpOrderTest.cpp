/*
 * Writes down what the main menu shows as lines of text, once for each call order, and compares
 * the results. MainMenuAfterStarting runs a session from a script and lets the Describe functions
 * append their lines in a fixed order, then goes to another menu and back and describes the screen
 * again. They read the live game, so they must run while the session exists. The lines are plain
 * text and outlast it, which lets one session end before the next begins.
 */
#include <gmock/gmock.h>

#include "content/TTCharacterData.h"
#include "core/GameData.h"
#include "events/DailyTaskManager.h"
#include "events/TTDailyEvents.h"
#include "menus/NMenuManager.h"
#include "playtest/Probes.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

// Start-up may not depend on the order in which the engine wakes and starts the scene's components. Each date starts
// the game in the order of creation, then reversed and shuffled, and the main menu must come up the same every time.
namespace tibba {
namespace {

using engine::CallOrder;
using Lines = std::vector<std::string>;

/// A player who is past both tutorials, so that the main menu shows everything it can.
constexpr std::string_view RETURNING_PLAYER = "pref FinishedTutorial 1 \n pref GemTutorial 1 \n pref IsHsowingAds 0";
/// Back on the main menu, its popups of later showings come.
constexpr std::string_view SHOW_AGAIN = "tap MenuMain.boostsButton \n until menu == MenuBoosts \n back \n wait 2";

// Keeps the order of the list, so a catalogue that holds the same costumes in another order counts
// as a difference.
std::string Ids(const TTCharacterData::List& costumes) {
    std::vector<int> ids;
    for (const CharacterData* costume : costumes) ids.push_back(costume->ID);
    return fmt::format("{}", fmt::join(ids, " "));
}

void DescribeCostumes(Lines& lines) {
    TTCharacterData& catalogue = TTCharacterData::Instance();
    for (const CharacterData& costume : catalogue.Records()) {
        lines.push_back(fmt::format("costume {} {} price {} unlocked {} today's offer {} on offer {}", costume.ID,
                                    costume.Name, costume.Price, costume.IsUnlocked(), costume.IsCurrentlyOnDailyEvent,
                                    costume.IsOnOfferToday));
    }
    lines.push_back("catalogue " + Ids(catalogue.allCharacters));
    lines.push_back("carousel " + Ids(catalogue.GetOrderedCharacters()));
}

void DescribeEvents(Lines& lines) {
    TTDailyEvents& events = TTDailyEvents::Instance();
    // Without an event no line is written, so an event that appears in one order only still shows
    // up in the comparison.
    if (const TTEvent* event = events.CurrentEvent()) {
        lines.push_back(fmt::format("event {} | {} | {} | type {} id {} offset {} multiplier {}", event->Name,
                                    event->Subtitle, event->Desc, static_cast<int>(event->Type), event->ID,
                                    event->AmountOffset, event->Multiplier));
    }
    lines.push_back(fmt::format("Monday {}, Thursday {}, popup pending {}", events.GetMondayCharacterOffer().Name,
                                events.GetThursdayCharacterOffer().Name, events.IsDialogPending()));
    const DailyTaskManager& word = DailyTaskManager::Instance();
    lines.push_back(fmt::format("word {} found {} letters today {} streak day {} days {}", word.GetCurrentWord(),
                                word.GetCurrentProgress(), DailyTaskManager::SpawningLetters(),
                                word.GetCurrentDayIntoStreak(), word.GetDaysCompleted()));
}

void DescribeScreen(const playtest::Session& session, Lines& lines) {
    for (const char* probe : {"menu", "popup", "dialog", "texts", "buttons"}) {
        lines.push_back(fmt::format("{}: {}", probe, playtest::ReadProbe(session, probe)));
    }
    std::vector<std::string> queue;
    for (const Ref<IPopup>& popup : NMenuManager::Instance().PopupQueue) {
        // Popups are named by their actual class, which stays the same from one session to the
        // next as an address would not. Empty entries are passed over.
        if (popup) queue.push_back(ClassName(typeid(*popup)));
    }
    lines.push_back(fmt::format("popups {}", fmt::join(queue, " ")));
    lines.push_back(fmt::format("multiplier {}", GameData::GetCurrentInGameMultiplier()));
}

void DescribePreferences(Lines& lines) {
    for (const std::string& key : Preferences::Keys()) {
        // Covers every stored key, so something that start-up saves in one order only is noticed
        // even when the menu looks the same.
        lines.push_back(fmt::format("pref {} = {}", key, Preferences::Describe(key).value_or("?")));
    }
}

/// What a player finds on the main menu, as far as start-up decides it, at its first showing and the next.
Lines MainMenuAfterStarting(const std::string& date, CallOrder order) {
    playtest::Session session;
    // The order must be set before the script runs, as its last command starts the game.
    session.config.callOrder = order;
    playtest::RunScript(session, fmt::format("{} \n date {} \n start", RETURNING_PLAYER, date));
    Lines lines;
    DescribeCostumes(lines);
    DescribeEvents(lines);
    DescribeScreen(session, lines);
    // Preferences are read before the menu is shown again, so they hold what start-up wrote and
    // not what the visit to the other menu adds.
    DescribePreferences(lines);
    playtest::RunScript(session, SHOW_AGAIN);
    DescribeScreen(session, lines);
    // Collected last, to include exceptions from both showings.
    for (const std::string& exception : session.exceptions) lines.push_back("exception " + exception);
    return lines;
}

std::string Joined(const Lines& lines) {
    // One string with a line for each entry lets the test framework print a difference by lines,
    // where two vectors would be printed whole.
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

/// A date in each month, on each weekday in turn.
constexpr std::string_view DATES[] = {
    "2026-01-05T10:00:00", "2026-02-03T10:00:00", "2026-03-04T10:00:00", "2026-04-02T10:00:00",
    "2026-05-01T10:00:00", "2026-06-06T10:00:00", "2026-07-05T10:00:00", "2026-08-03T10:00:00",
    "2026-09-01T10:00:00", "2026-10-07T10:00:00", "2026-11-05T10:00:00", "2026-12-04T10:00:00",
};

// The parameter is an index into DATES.
class StartUpOrderTest : public testing::TestWithParam<std::size_t> {};

TEST_P(StartUpOrderTest, TheMainMenuComesUpTheSameInAnyOrder) {
    const std::string date(DATES[GetParam()]);
    const Lines inCreationOrder = MainMenuAfterStarting(date, {});
    // Checked on its own, because an exception thrown in every order would make the results equal
    // and pass unnoticed.
    EXPECT_THAT(inCreationOrder, testing::Not(testing::Contains(testing::StartsWith("exception"))));
    const CallOrder others[] = {{.kind = CallOrder::Kind::Reversed},
                                {.kind = CallOrder::Kind::Shuffled, .seed = GetParam() + 1}};
    // The result in creation order is worked out once and serves both comparisons. The shuffle's
    // seed is the index plus one, so each date has its own order and a failure can be repeated.
    for (const CallOrder& order : others) {
        SCOPED_TRACE(fmt::format("{}, order {} seed {}", date, static_cast<int>(order.kind), order.seed));
        EXPECT_EQ(Joined(MainMenuAfterStarting(date, order)), Joined(inCreationOrder));
    }
}

INSTANTIATE_TEST_SUITE_P(EachMonth, StartUpOrderTest, testing::Range<std::size_t>(0, std::size(DATES)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // Test names may not hold hyphens, so 2026-01-05 becomes 2026_01_05.
                             // The first ten characters are the date without its time.
                             return std::string(DATES[info.param].substr(0, 10)).replace(4, 1, "_").replace(7, 1, "_");
                         });

}  // namespace
}  // namespace tibba
