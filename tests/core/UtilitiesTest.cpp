/*
 * Checks general helpers: countdown texts, the next weekday, singletons, object pools and
 * duplicated components. The time functions depend on their arguments alone and use plain tests;
 * the others create and destroy objects and so need the engine's fixture.
 */
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "core/QFUtility.h"
#include "core/SceneUtilities.h"
#include "support/EngineTest.h"

using namespace tibba;

namespace {

using UtilitiesTest = EngineTest;

TEST(QFUtility, CountdownsShowTheirTwoLargestUnits) {
    // 97,200 seconds are 27 hours, hence 1d 03h, and 7,500 are two hours and five minutes. Zero
    // and negative spans give an empty text.
    const std::pair<double, std::string> cases[] = {
        {97'200, "1d 03h"}, {7500, "02h 05m"}, {59, "00m59s"}, {0, ""}, {-5, ""}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(QFUtility::FormattedStringFromTimespan(TimeSpan::FromSeconds(seconds)), text);
    // 90,061 seconds are a day, an hour, a minute and a second; the second is left out, and the
    // trailing space belongs to the result.
    EXPECT_EQ(GameData::ConvertTimeSpan(90'061), "1d, 1h, 1m ");
}

TEST(QFUtility, TheNextWeekdayIsNeverInThePast) {
    const DateTime sunday(2026, 6, 7, 10);
    const auto next = [](DateTime from, DayOfWeek day, int hour) {
        return QFUtility::GetNextOccurringDay(from, day, TimeSpan::FromHours(hour));
    };
    // At ten on Sunday nine o'clock has passed, so the answer is a week later, whereas ten o'clock
    // exactly still counts. The last case goes from Saturday to Monday, across the end of the
    // week.
    EXPECT_EQ(next(sunday, DayOfWeek::Sunday, 9), DateTime(2026, 6, 14, 9));
    EXPECT_EQ(next(sunday, DayOfWeek::Sunday, 10), sunday);
    EXPECT_EQ(next(sunday.AddDays(-1), DayOfWeek::Monday, 9), DateTime(2026, 6, 8, 9));
}

struct SelfAsking : Singleton<SelfAsking> {
    SelfAsking* seenWhileWaking = nullptr;
    // Asking for the instance while it is still waking must find this very object and not make a
    // second one.
    void Awake() override { seenWhileWaking = &Instance(); }
};

TEST_F(UtilitiesTest, ASingletonIsAdoptedOrMadeAndReplacedWhenLost) {
    SelfAsking& placed = Spawn<SelfAsking>();
    EXPECT_EQ(&SelfAsking::Instance(), &placed);

    Destroy(placed.gameObject());
    // Destroyed objects go with the next frame, after which Instance has to make a new one.
    Step();
    const SelfAsking& made = SelfAsking::Instance();
    EXPECT_EQ(made.seenWhileWaking, &made);
    EXPECT_EQ(FindAllComponents<SelfAsking>().size(), 1U);
}

TEST_F(UtilitiesTest, ThePoolsReuseTheOldestIdleObjectOfTheSameTemplate) {
    Spawn<PoolingManager>();
    const Template crate("Crate", [](GameObject&) {});
    const Template barrel("Barrel", [](GameObject&) {});
    GameObject& first = PoolingManager::Create(crate);
    GameObject& second = PoolingManager::Create(crate);
    // The crates go back in reverse order, yet the one made earlier is handed out first.
    PoolingManager::Recycle(second);
    PoolingManager::Recycle(first);
    EXPECT_FALSE(first.IsActive());

    // Idle crates do not serve a request for another template.
    EXPECT_EQ(PoolingManager::Create(barrel).name, "Barrel");
    EXPECT_EQ(&PoolingManager::Create(crate, {1, 2, 3}), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.transform().Position(), Vec3(1, 2, 3));

    const Ref<GameObject> stranger = GameObject::Create();
    // An object that no pool made is destroyed when recycled, as the empty reference shows after
    // the next frame.
    PoolingManager::Recycle(stranger);
    Destroy(second);
    Step();
    EXPECT_FALSE(stranger);
    // The idle crate was destroyed and the first is in use, so the pool must pass over both and
    // make a new one.
    EXPECT_NE(&PoolingManager::Create(crate), &first);
}

TEST_F(UtilitiesTest, ADuplicateStandsWhereItsSourceDoes) {
    const Template row("Row", Placement{}, [](GameObject& root) { root.AddComponent<Image>(); });
    GameObject& source = row.Instantiate(&Canvas::Create().transform());
    source.rectTransform().SetPlacement({.position = {10, 20}, .sizeDelta = {100, 40}});

    const Image& copy = ComponentExtensions::Duplicate(*source.GetComponent<Image>());
    EXPECT_NE(&copy.gameObject(), &source);
    // The source was moved and resized after it was made, so the copy must follow its present
    // placement and not the template's.
    EXPECT_EQ(copy.rectTransform().WorldRect(), source.rectTransform().WorldRect());
}

}  // namespace
