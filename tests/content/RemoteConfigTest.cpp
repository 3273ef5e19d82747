/*
 * Checks how remote values start from defaults, are replaced by a fetched JSON answer, survive a
 * failed or malformed one, and are read without allocating. A test hands its answer to LaunchWith,
 * lets it arrive with Fetch, and then reads through the static getters. For the allocation test
 * the global new and delete are replaced for the whole program this is linked into, but they count
 * just while AllocationsOf has switched counting on.
 */
#include <cstdlib>
#include <new>

#include "content/ContentTest.h"

using namespace tibba;
using testing::ElementsAre;
using Remote = RemoteConfigData;

namespace {

// Counts the allocations of this thread while asked to; the run and the menus read remote values every frame.
thread_local bool countingAllocations = false;
// Both variables are per thread, so what other threads allocate during a measurement is not
// counted and no lock is needed.
thread_local int allocations = 0;

}  // namespace

// Every plain form is replaced together, so that no block is made by one allocator and freed by another.
namespace {

void* CountedAllocation(std::size_t size) noexcept {
    if (countingAllocations) ++allocations;
    // malloc may answer null for zero bytes, which the throwing form would take for exhausted
    // memory, so one byte is requested instead.
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocationOrThrow(std::size_t size) {
    if (void* memory = CountedAllocation(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Types with extended alignment use the align_val_t forms, which are not replaced here and so are
// not counted.
void* operator new(std::size_t size) {
    return CountedAllocationOrThrow(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocationOrThrow(size);
}
// The nothrow forms hand a null from malloc back to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

/// How many allocations `read` makes.
template <class Read>
int AllocationsOf(Read read) {
    // The count restarts with each call, so measurements do not add up.
    allocations = 0;
    countingAllocations = true;
    // Storing into a volatile keeps the compiler from dropping a read whose result nobody uses.
    [[maybe_unused]] volatile auto result = read();
    countingAllocations = false;
    return allocations;
}

using RemoteConfigTest = ContentTest;

// The numbers of the enumeration are pinned, and an enumerator need not have a key: asking for
// that of PickupsPerMin throws.
TEST_F(RemoteConfigTest, TheTableKeepsItsNumbersAndKeys) {
    EXPECT_EQ(static_cast<int>(RemoteConfigType::RunTotalMetersTitle), 56);
    EXPECT_EQ(static_cast<int>(RemoteConfigType::TimeBetweenInterstitials), 183);
    EXPECT_EQ(Remote::ConfigDefaults().size(), 178U);
    EXPECT_EQ(Remote::ConfigKey(RemoteConfigType::WeekendNotificationTitle), "Go to the Sale!");
    EXPECT_THROW(Remote::ConfigKey(RemoteConfigType::PickupsPerMin), std::out_of_range);
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceOnlyTheirDefaults) {
    // Many values deliberately have another type than the setting: a fraction for an integer, text
    // for a flag or a price, a quoted string inside a string, and a number for a list.
    LaunchWith(R"({"ObstacleChance": 55.9, "AwardsOnOff": true, "test": "true", "PandaPrice": "123",
                   "JumpTitle": "\"Hop\"", "TenMissionRewardType": 1.5, "AwardGoldRewardType": 1.5,
                   "KobrixPrice": 1e30, "BarbarianPrice": null, "AdRewardCharacter": 12})");
    EXPECT_EQ(Remote::ObstacleChance(), 80);
    EXPECT_EQ(Remote::JumpTitle(), "Jump Master");
    Fetch();

    EXPECT_TRUE(Logged("RemoteConfig: Fetch completed successfully!"));
    // The fraction is cut off, not rounded: 55.9 becomes 55.
    EXPECT_EQ(Remote::ObstacleChance(), 55);
    EXPECT_TRUE(Remote::AwardsOnOff());
    EXPECT_TRUE(Remote::TestRC());
    EXPECT_EQ(Remote::JumpTitle(), "Hop");
    EXPECT_EQ(Remote::TenMissionRewardType(), TenMissionReward::Gacha);
    EXPECT_EQ(Remote::AwardGoldRewardType(), AwardRewardType::Gems);
    // 1e30 does not fit an int and stops at INT_MAX, while the null for the next price leaves its
    // 50,000 in place.
    EXPECT_EQ(Remote::kobrixPrice(), INT_MAX);
    EXPECT_EQ(Remote::barbarianPrice(), 50'000);
    EXPECT_TRUE(Remote::NewGachaSystemOnOff());
    EXPECT_THAT(Remote::AdRewardCharacterArray(), ElementsAre(12, 0));
    // The fetched value is written into the defaults table itself and is held there as an int;
    // std::get would throw for another type.
    EXPECT_EQ(std::get<int>(Remote::ConfigDefaults().at("ObstacleChance")), 55);

    // A price reaches its costume with the next population.
    EXPECT_EQ(TTCharacterData::Instance().Panda.Price, 50'000);
    EXPECT_EQ(Populated().Panda.Price, 123);
}

TEST_F(RemoteConfigTest, AReadAllocatesNothingBeforeOrAfterTheFetch) {
    // Covers a number, a flag, a string, an enumeration and lists, since each kind could allocate
    // in its own way.
    const auto readAll = [] {
        const int chance = Remote::ObstacleChance();
        const bool awards = Remote::AwardsOnOff();
        const std::size_t titleLength = Remote::JumpTitle().size();
        const TenMissionReward reward = Remote::TenMissionRewardType();
        const int prize = Remote::AdRewardCharacter() + Remote::magnetPrices().front();
        return chance + prize + static_cast<int>(awards) + static_cast<int>(titleLength) + static_cast<int>(reward);
    };
    LaunchWith(R"({"ObstacleChance": 55, "AwardsOnOff": true, "JumpTitle": "Hop"})");
    readAll();  // parses the lists once
    EXPECT_EQ(AllocationsOf(readAll), 0);
    Fetch();
    readAll();  // takes up the new title once
    EXPECT_EQ(AllocationsOf(readAll), 0);
    EXPECT_EQ(Remote::ObstacleChance(), 55);
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheDefaultsAndStillFillsTheCatalogue) {
    // The third answer has status 200 but lacks its closing brace. The fourth is balanced, but
    // 100,000 levels deep, which could exhaust the stack of code that descends recursively.
    const std::tuple<std::string, int, std::string> cases[] = {
        {R"({"ObstacleChance": 5})", 500, "Fetch failed for unknown reason"},
        {R"({"ObstacleChance": 5})", 429, "Fetch throttled until"},
        {R"({"ObstacleChance": 5)", 200, "Fetch failed for unknown reason"},
        {std::string(100'000, '[') + std::string(100'000, ']'), 200, "Fetch failed for unknown reason"},
    };
    for (const auto& [answer, status, line] : cases) {
        LaunchWith(answer, status);
        Fetch();
        EXPECT_TRUE(Logged(line)) << status;
        EXPECT_EQ(Remote::ObstacleChance(), 80);
        EXPECT_EQ(TTCharacterData::Instance().allCharacters.size(), 38U);
    }
}

TEST_F(RemoteConfigTest, AFetchWithNoAddressClaimsNoOutcome) {
    Fetch();  // as the game ships, with no address set
    // Neither success nor an error may be logged, yet the costumes must still be filled in.
    EXPECT_FALSE(Logged("Fetch completed successfully!"));
    EXPECT_FALSE(Logged("Fetch encountered an error."));
    EXPECT_EQ(TTCharacterData::Instance().allCharacters.size(), 38U);
}

TEST_F(RemoteConfigTest, AMalformedListLeavesTheLastGoodOne) {
    // The first list has an empty element and the second a number too large for an int. One bad
    // element rejects the whole list, so the readable 1 after 99999999999 is not taken either.
    LaunchWith(R"({"CharacterOrder": "3,,1", "AdRewardCharacter": "99999999999,1"})");
    Fetch();
    EXPECT_TRUE(Logged("CharacterOrder is not a list of integers"));
    EXPECT_EQ(Populated().allCharacters.size(), 38U);
    EXPECT_EQ(Remote::AdRewardCharacter(), 37);
    EXPECT_EQ(Remote::TotalAdForRewardCharacter(), 10);
}

TEST_F(RemoteConfigTest, WithoutTheServiceNothingIsFetched) {
    // A directory in the place of the log file keeps it from being opened for writing, so the
    // service cannot start. It has to exist before Create is called.
    std::filesystem::create_directory(config.dataDir / "analytics.jsonl");
    LaunchWith(R"({"ObstacleChance": 5})");
    PluginInterface::AnalyticsManager::Instance().Create();
    Step(10);
    EXPECT_TRUE(Logged("Could not resolve all dependencies"));
    // The absence of requests shows that no fetch was tried, which the unchanged default alone
    // would not prove.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Remote::ObstacleChance(), 80);
}

}  // namespace
