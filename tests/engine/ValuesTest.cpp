/*
 * Covers the plain values the engine computes with: numbers, dates, random draws and the sizes of
 * vector drawings. Number and date tests need no engine, while the others use the fixture and
 * restart it so that a changed seed or new asset files take effect.
 */
#include <limits>

#include "platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Numbers, SaturateRoundToEvenAndGroup) {
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(ToInt(1e30), MOST);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // A tie goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(SaturatingAdd(MOST, 1), MOST);
    EXPECT_EQ(Grouped(-1234567.4), "-1,234,567");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
    EXPECT_EQ(ParseNumber("inf"), std::nullopt);
}

TEST(Dates, RoundTripAndRefuseWhatIsNoDate) {
    // A leap day and both ends of the supported range, where an error in the calendar would show
    // first.
    for (const DateTime time : {DateTime(2028, 2, 29, 23, 59, 58), DateTime::Min(), DateTime(9999, 12, 31)}) {
        EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    }
    for (const char* text : {"", "2026-02-30", "2026-06-02T10:00:00 and more", "02/06/2026"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    // Going below the earliest date stops there instead of wrapping or throwing.
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
}

TEST(Dates, WeeksStartWithTheYearsFirstMonday) {
    // This is a Sunday, so it still belongs to the week of 29 December, the 52nd counted from 6
    // January 2025. ISO 8601 would call it week 1.
    EXPECT_EQ(DateTime(2026, 1, 4).WeekOfYear(), 52);
    EXPECT_EQ(DateTime(2026, 1, 5).WeekOfYear(), 1);
    EXPECT_EQ(DateTime(2026, 1, 5).Weekday(), DayOfWeek::Monday);
}

TEST_F(EngineTest, TheSameSeedGivesTheSameChance) {
    const auto draw = [this] {
        Restart();
        // Braces evaluate from left to right, which keeps the order of the two draws fixed.
        return std::pair{Random::Range(0, 1'000'000), Random::Value()};
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    ++config.seed;
    EXPECT_NE(draw(), first);
}

TEST_F(EngineTest, AStreamOfChanceIsTheSameWhateverWasDrawnBeforeIt) {
    const auto streamDraws = [](std::string_view name) {
        Random::Stream stream(name);
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(stream.Range(0, 1'000'000));
        return draws;
    };
    const std::vector<int> first = streamDraws("word");
    // A draw from the shared generator in between must leave the stream's numbers as they were,
    // since they depend on its name and the seed.
    Random::Range(0, 10);
    EXPECT_EQ(streamDraws("word"), first);
    EXPECT_NE(streamDraws("other"), first);
    ++config.seed;
    Restart();
    EXPECT_NE(streamDraws("word"), first);
}

TEST_F(EngineTest, ADrawingWithoutAWidthIsAsLargeAsItsViewBox) {
    config.assetDir = config.dataDir;
    platform::WriteFile(config.assetDir / "settings.json", "{}");
    // A written width and height win over the view box. Without them its last two numbers count,
    // and with an incomplete or absent view box the missing width is 0.
    const std::pair<std::string, Vec2> drawings[] = {
        {R"(<svg width="30" height="20" viewBox="0 0 60 40"/>)", {30, 20}},
        {R"(<svg viewBox="-5 5.5  60 40"/>)", {60, 40}},
        {R"(<svg height="20" viewBox="0 0 60"/>)", {0, 20}},
        {R"(<svg height="20"/>)", {0, 20}},
    };
    for (std::size_t i = 0; i < std::size(drawings); ++i) {
        platform::WriteFile(config.assetDir / fmt::format("{}.svg", i), drawings[i].first);
    }
    Restart();
    for (std::size_t i = 0; i < std::size(drawings); ++i) {
        const Vec2 size = Sprite::Load(fmt::format("{}.svg", i)).Size();
        EXPECT_EQ(size, drawings[i].second) << drawings[i].first;
    }
}

}  // namespace
}  // namespace engine
