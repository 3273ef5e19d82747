/*
 * Checks the three layers of saved data: typed values kept in the device's preferences, the cloud
 * record that mirrors some of them, and the binary blob that record is written to and read from.
 * The last constructor argument of a value says whether it belongs to the cloud. Such a value is
 * read from the record just while cloudSavesEnabled is set, and the two Populate calls copy one
 * side over the other.
 */
#include "core/prefs/GameSaveData.h"
#include "core/prefs/SaveBlob.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using namespace tibba;
using namespace std::string_literals;

namespace {

class SavedDataTest : public EngineTest {
protected:
    static GameSaveData& Record() { return GameSaveData::Instance(); }
};

GameSaveEntry Int(std::string name, int value) {
    return {.name = std::move(name), .entryType = EntryType::INT, .intValue = value};
}

std::string Blob(std::vector<GameSaveEntry> entries) {
    return SaveBlob::Write(entries);
}

TEST_F(SavedDataTest, ValuesSurviveARestart) {
    LocalPrefsIntScrambled gems{"GemValue", 5, true};
    LocalPrefsString word{"Word", "RU", true};
    LocalPrefsBool flag{"Flag", true, true};
    ++gems;
    word += "N";
    flag.SetValue(false);
    // The sum is a plain number and leaves the stored value at 6, as the check after the restart
    // confirms.
    EXPECT_EQ(gems + 10, 16);

    Restart();
    EXPECT_EQ(gems.Value(), 6);
    EXPECT_EQ(word.Value(), "RUN");
    EXPECT_FALSE(flag.Value());
    // The value is stored under a scrambled key, so its plain name must not appear in the
    // preferences.
    EXPECT_FALSE(Preferences::HasKey("GemValue"));
    // Saves depend on this exact key.
    EXPECT_EQ(Preferences::GetInt("cjTcJpdx"), 6);
}

TEST_F(SavedDataTest, OnlyAStoredOneIsTrue) {
    // A stored 2 is false even with a default of true: the number is compared with 1, and the
    // default applies just when nothing is stored.
    Preferences::SetInt("Flag", 2);
    EXPECT_FALSE(LocalPrefsBool("Flag", true, false).Value());
}

TEST_F(SavedDataTest, SumsWrapButBalancesStopAtTheEnd) {
    LocalPrefsInt coins{"Coins", INT_MAX, false};
    // The plain sum wraps round to INT_MIN, while += on the value itself stops at INT_MAX.
    EXPECT_EQ(coins + 1, INT_MIN);
    EXPECT_EQ((coins += 5).Value(), INT_MAX);
}

TEST_F(SavedDataTest, DatesHaveOneFormAndWholeSeconds) {
    const DateTime moment(2026, 6, 2, 10, 4, 5);
    LocalPrefsDateTime date{"Date", DateTime(2000, 1, 1), true};
    EXPECT_EQ(date.Value(), DateTime(2000, 1, 1));

    Record().cloudSavesEnabled = true;
    // The fraction is dropped, so 5.7 seconds are stored as 5.
    date.SetValue(moment.AddSeconds(0.7));
    EXPECT_EQ(date.Value(), moment);
    EXPECT_EQ(Preferences::GetString("Date"), "2026-06-02T10:04:05");

    Preferences::SetString("Date", "2 juin");
    Record().PopulateAllWithLocalData();
    // Text that is no date reads as the minimum date, not as the value's default of 2000.
    EXPECT_EQ(date.Value(), DateTime::Min());
}

TEST_F(SavedDataTest, TheCloudAnswersOnlyForCloudValuesWhileItIsOn) {
    LocalPrefsInt shared{"Coins", 1, true};
    LocalPrefsInt local{"Local", 1, false};
    LocalPrefsString text{"Text", "device", true};
    Record().DeserializeData(Blob({Int("Coins", 70), Int("Local", 70), {.name = "Text"}}));
    // The record already holds 70, but it is not consulted until cloud saves are enabled.
    EXPECT_EQ(shared.Value(), 1);

    Record().cloudSavesEnabled = true;
    EXPECT_EQ(shared.Value(), 70);
    EXPECT_EQ(local.Value(), 1);
    // An entry with empty text does not hide what the device has stored.
    EXPECT_EQ(text.Value(), "device");

    shared.SetValue(8);
    local.SetValue(8);
    // Writing a cloud value updates the device and the record together. The local one leaves the
    // record's 70 alone, although the names match.
    EXPECT_EQ(Preferences::GetInt("Coins"), 8);
    EXPECT_EQ(Record().savedData[0], Int("Coins", 8));
    EXPECT_EQ(Record().savedData[1], Int("Local", 70));
}

TEST_F(SavedDataTest, EitherSideCanWinAndClearingRestoresDefaults) {
    const LocalPrefsInt coins{"Coins", 1, true};
    Record().cloudSavesEnabled = true;
    // Writing to the preferences directly bypasses the record, so that the device has 30 while the
    // cloud has 70.
    Preferences::SetInt("Coins", 30);
    Record().SaveEntry("Coins", 70);
    Record().PopulateAllWithLocalData();
    EXPECT_EQ(Record().LoadEntryInt("Coins"), 30);

    Record().SaveEntry("Coins", 70);
    Record().PopulateAllWithCloudData();
    EXPECT_EQ(Preferences::GetInt("Coins"), 70);

    // No value object owns this key, yet clearing must remove it as well.
    Preferences::SetInt("Stray", 1);
    Record().ClearData();
    EXPECT_EQ(coins.Value(), 1);
    EXPECT_FALSE(Preferences::HasKey("Stray"));
}

TEST_F(SavedDataTest, TheBlobHasItsFixedFormat) {
    Record().SaveEntry("a", "xyz");
    Record().SaveEntry("n", 5);
    Record().SaveEntry("f", true);
    // The blob starts with the number of entries in four bytes, lowest first. Each entry is its
    // name, its type and its value; texts are preceded by their length, an INT takes four bytes
    // and a BOOL one. The s suffix keeps the zero bytes in the expected string.
    EXPECT_EQ(Record().SerializeData(),
              "\3\0\0\0"
              "\1a\6STRING\3xyz"
              "\1n\3INT\5\0\0\0"
              "\1f\4BOOL\1"s);

    // 20,000 characters need a length of more than one byte, unlike the short texts above.
    Record().SaveEntry("long", std::string(20'000, 'x'));
    Record().SaveEntry("debt", -2);
    Record().SaveEntry("when", DateTime(2026, 6, 2));
    const auto before = Record().savedData;
    // Reading stops after the counted entries, so bytes that follow them are ignored.
    Record().DeserializeData(Record().SerializeData() + "trailing");
    EXPECT_EQ(Record().savedData, before);
    EXPECT_TRUE(Record().hasCloudData);
}

TEST_F(SavedDataTest, ADamagedBlobLeavesTheRecordAlone) {
    // The hand-made blobs have, in turn, a type name in lower case, a count far above the entries
    // present, a text length far beyond the data, and a name length whose bytes never come to an
    // end.
    const std::string whole = Blob({{.name = "Word", .stringValue = "RUN"}, Int("Coins", 70)});
    std::vector<std::string> damaged{"\1\0\0\0\1n\3int\5\0\0\0"s, "\xff\xff\xff\x7f\1f\4BOOL\1"s,
                                     "\1\0\0\0\1s\6STRING\xff\xff\xff\xff\x07x"s, "\1\0\0\0\xff\xff\xff\xff\xff\xff"s};
    // Adds every cut from the bare count up to one byte short of the whole. Fewer than four bytes
    // are another case, which counts as an empty save.
    for (std::size_t length = 4; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

    Record().SaveEntry("Coins", 12);
    for (const std::string& blob : damaged) EXPECT_THROW(Record().DeserializeData(blob), std::runtime_error);
    // A failed read changes nothing: the entry from before is still there, and no part of the
    // damaged blob was taken over.
    EXPECT_THAT(Record().savedData, testing::ElementsAre(Int("Coins", 12)));
    EXPECT_EQ(Record().GetComparisonData().cloudCoins, -1);
    EXPECT_FALSE(Record().cloudSavesLoaded);
    EXPECT_TRUE(Logged("DeserializeData failed to read int32"));
    EXPECT_THAT(*platform::ReadFile(config.dataDir / "crashes.jsonl"), testing::HasSubstr("failed to read string"));
}

TEST_F(SavedDataTest, AnUnreadableDateDoesNotStopTheRead) {
    // The escapes are octal, so \10 is 8, the length of DATETIME.
    Record().DeserializeData("\2\0\0\0\1d\10DATETIME\4soon\5Coins\3INT\7\0\0\0"s);
    EXPECT_TRUE(Logged("DeserializeData failed to read DateTime"));
    // The bad date becomes the minimum date, and the Coins entry behind it is still read as 7.
    EXPECT_EQ(Record().LoadEntryDateTime("d"), DateTime::Min());
    EXPECT_EQ(Record().GetComparisonData().cloudCoins, 7);
}

TEST_F(SavedDataTest, ABlobWithoutACountIsEmpty) {
    Record().SaveEntry("Coins", 12);
    // One byte cannot hold the four-byte count. This is taken as an empty save and not as damage:
    // the record is emptied and counts as loaded, but without cloud data.
    Record().DeserializeData("\1");
    EXPECT_TRUE(Record().savedData.empty());
    EXPECT_TRUE(Record().cloudSavesLoaded);
    EXPECT_FALSE(Record().hasCloudData);
}

}  // namespace
