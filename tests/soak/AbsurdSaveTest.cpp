#include <gmock/gmock.h>

#include <climits>

#include "core/prefs/GameSaveData.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"

// A save with any one stored value made absurd still starts, plays a run, and saves again.

namespace {

using namespace engine;

enum class Absurdity { Negative, Huge, WrongKind };

/// How a value is kept: an integer, a text, or a text that is a date.
enum class Kind { Int, Text, Date };

struct StoredValue {
    std::string key;
    Kind kind;
};

Kind KindOf(const std::string& key) {
    constexpr int UNLIKELY = INT_MIN + 12345;
    if (Preferences::GetInt(key, UNLIKELY) != UNLIKELY) return Kind::Int;
    return DateTime::Parse(Preferences::GetString(key)) ? Kind::Date : Kind::Text;
}

/// Every value that a new player's first run stores, and every value that the save record knows of.
std::vector<StoredValue> StoredValues() {
    playtest::Session session;
    playtest::RunScript(session, "start \n autopilot on \n tap MenuMain.playButton \n until distance > 300");
    tibba::GameSaveData::Instance().PopulateAllWithLocalData();
    std::vector<StoredValue> values;
    for (const std::string& key : Preferences::Keys()) values.push_back({key, KindOf(key)});
    return values;
}

void Store(const std::string& key, Kind kind, Absurdity absurdity) {
    constexpr const char* EARLIEST_DATE = "0001-01-01T00:00:00";
    constexpr const char* LATEST_DATE = "9999-12-31T23:59:59";
    constexpr std::size_t HUGE_TEXT_LENGTH = 100'000;
    if (absurdity == Absurdity::WrongKind) {
        kind == Kind::Int ? Preferences::SetString(key, "absurd") : Preferences::SetInt(key, -1);
    } else if (kind == Kind::Int) {
        Preferences::SetInt(key, absurdity == Absurdity::Negative ? INT_MIN : INT_MAX);
    } else if (kind == Kind::Date) {
        Preferences::SetString(key, absurdity == Absurdity::Negative ? EARLIEST_DATE : LATEST_DATE);
    } else {
        Preferences::SetString(key,
                               absurdity == Absurdity::Negative ? "-2147483649" : std::string(HUGE_TEXT_LENGTH, '9'));
    }
    Preferences::Save();
}

/// From the main menu, wherever the game opens, through a run to its fall and back, and through an orderly restart.
constexpr std::string_view A_RUN = R"(
    start
    monkey 1
    autopilot on
    tap MenuMain.playButton
    until distance > 100
    autopilot off
    until dead == 1
    monkey 1
    restart
)";

/// The values are shared out among a few tests, so that each is soon done.
constexpr int SHARES = 4;

class AbsurdSaveTest : public testing::TestWithParam<std::tuple<Absurdity, int>> {};

TEST_P(AbsurdSaveTest, StillStartsAndPlays) {
    const auto [absurdity, share] = GetParam();
    const std::vector<StoredValue> values = StoredValues();
    ASSERT_GT(values.size(), 100u);
    for (std::size_t index = share; index < values.size(); index += SHARES) {
        const auto& [key, kind] = values[index];
        playtest::Session session;
        Store(key, kind, absurdity);
        try {
            playtest::RunScript(session, A_RUN);
            session.RequireNoExceptions();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "with " << key << " made absurd: " << failure.what();
        }
    }
}

std::string NameOf(const testing::TestParamInfo<AbsurdSaveTest::ParamType>& info) {
    constexpr std::array NAMES{"Negative", "Huge", "WrongKind"};
    return fmt::format("{}{}", NAMES[static_cast<std::size_t>(std::get<0>(info.param))], std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Values, AbsurdSaveTest,
                         testing::Combine(testing::Values(Absurdity::Negative, Absurdity::Huge, Absurdity::WrongKind),
                                          testing::Range(0, SHARES)),
                         NameOf);

}  // namespace
