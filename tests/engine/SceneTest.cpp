/*
 * Pins down the life of game objects: the order of calls within a frame, scene loading, handles,
 * routines and transforms. Most tests spawn Recorders, which append each engine call they receive
 * to one shared list, and then compare that list with the expected order. Clumsy instead
 * misbehaves on purpose, to show that exceptions end up in the log. Destruction waits for the end
 * of a frame, so tests step the app before they look at its effects.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Calls = std::vector<std::string>;

// Writes down each engine call it gets. It keeps a reference to the caller's list, which therefore
// has to outlive the component; the prefix tells several recorders apart.
class Recorder : public Component {
public:
    Recorder(Calls& calls, std::string prefix = {}) : m_calls(calls), m_prefix(std::move(prefix)) {}

    Ref<Recorder> partner;

    // Both arguments are taken by value, so they live in the coroutine's frame and survive the
    // wait even when the caller passed temporaries.
    Routine Note(Wait wait, std::string call) {
        co_await wait;
        Add(call);
    }

private:
    void Add(const std::string& call) { m_calls.push_back(m_prefix + call); }
    // Whether the partner is already set at this moment shows if the scene was fully built before
    // it woke.
    void Awake() override { Add(partner ? "awake, wired" : "awake"); }
    void Start() override { Add("start"); }
    void FixedUpdate() override { Add("fixed"); }
    void Update() override { Add("update"); }
    void LateUpdate() override { Add("late"); }
    void OnDestroy() override { Add("destroy"); }

    Calls& m_calls;
    std::string m_prefix;
};

class SceneTest : public EngineTest {
protected:
    // Recorders still write "destroy" while the app shuts down, so that has to happen before the
    // list, a member of this class, is gone.
    ~SceneTest() override { app.reset(); }
    Calls calls;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Recorder& recorder = Spawn<Recorder>(calls);
    // Started before the other routine yet noted after it: what a routine waits for decides its
    // place in the frame, not the order of starting.
    recorder.StartRoutine(recorder.Note(EndOfFrame(), "end of frame"));
    recorder.StartRoutine(recorder.Note(NextFrame(), "routine"));
    app->Post([&] { calls.emplace_back("completion"); });
    // The object still lives through the whole coming frame, and "destroy" comes last.
    Destroy(recorder.gameObject());
    Step();
    EXPECT_THAT(calls, ElementsAre("awake", "completion", "start", "fixed", "update", "routine", "late", "end of frame",
                                   "destroy"));
}

TEST_F(SceneTest, ALongFrameIsCappedAndMadeUpInFixedSteps) {
    Spawn<Recorder>(calls);
    // The frame claims a length of 10 but is cut short: it is made up by 15 fixed steps, while
    // Update still runs once.
    app->Tick(10);
    EXPECT_EQ(std::ranges::count(calls, "fixed"), 15);
    EXPECT_EQ(std::ranges::count(calls, "update"), 1);
}

TEST_F(SceneTest, ASceneIsWiredBeforeItWakesAndALoadSparesWhatIsKept) {
    const auto build = [&] {
        Recorder& kept = Spawn<Recorder>(calls, "kept ");
        // The partner is assigned after the kept recorder was spawned, yet its Awake sees it,
        // because nothing wakes until the build function has returned.
        kept.partner = Spawn<Recorder>(calls, "other ");
        KeepAcrossScenes(kept.gameObject());
    };
    config.scenes = {{.build = build}, {.build = [] {}}};
    Restart();
    SceneLoader::Load(0);
    SceneLoader::Load(1);
    EXPECT_THAT(calls, ElementsAre("kept awake, wired", "other awake", "other destroy"));
    // The kept recorder survived the second load, but its reference emptied when the partner was
    // destroyed.
    EXPECT_FALSE(FindComponent<Recorder>()->partner);
}

TEST_F(SceneTest, CreationAndFirstFrameCallsCanComeInAnotherOrder) {
    constexpr int COUNT = 6;
    const auto callsOf = [&](CallOrder order) {
        // Recorders of the previous app may still add "destroy" during Restart, after this
        // clearing. The filter below drops those along with the per-frame calls.
        calls.clear();
        config.callOrder = order;
        config.scenes = {{.build = [&] {
            for (int i = 0; i < COUNT; ++i) Spawn<Recorder>(calls, std::to_string(i) + " ");
        }}};
        Restart();
        Step();
        std::erase_if(calls,
                      [](const std::string& call) { return !call.ends_with("awake") && !call.ends_with("start"); });
        // Returns a copy, which the next run's clearing cannot touch.
        return calls;
    };
    const Calls inCreationOrder = callsOf({});
    ASSERT_THAT(inCreationOrder, testing::SizeIs(2 * COUNT));
    EXPECT_THAT(inCreationOrder, testing::IsSupersetOf({"0 awake", "5 awake", "0 start", "5 start"}));
    EXPECT_EQ(inCreationOrder.front(), "0 awake");
    // All six objects wake before the first one starts, so index 6 holds the first start.
    EXPECT_EQ(inCreationOrder[COUNT], "0 start");

    const Calls reversed = callsOf({.kind = CallOrder::Kind::Reversed});
    EXPECT_EQ(reversed.front(), "5 awake");
    EXPECT_EQ(reversed[COUNT], "5 start");
    EXPECT_EQ(reversed.back(), "0 start");

    // The same seed gives the same order: another order than creation's, with every call made once.
    const Calls shuffled = callsOf({.kind = CallOrder::Kind::Shuffled, .seed = 3});
    EXPECT_EQ(callsOf({.kind = CallOrder::Kind::Shuffled, .seed = 3}), shuffled);
    EXPECT_NE(shuffled, inCreationOrder);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(inCreationOrder));
}

TEST_F(SceneTest, AHandleStaysEmptyWhenItsSlotIsReused) {
    const Ref<GameObject> parent = GameObject::Create();
    const Ref<GameObject> child = GameObject::Create("child", &parent->transform());
    Destroy(child);
    Destroy(parent);
    // Destroying an object twice is harmless, and until the frame ends the handle still finds it.
    Destroy(parent);
    EXPECT_TRUE(parent);
    Step();
    // New objects may take over the freed slots; the old handles must not come to point at them.
    for (int i = 0; i < 4; ++i) GameObject::Create();
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClockAndStopWithTheirObject) {
    GameObject& parent = GameObject::Create();
    Recorder& stopped = GameObject::Create("", &parent.transform()).AddComponent<Recorder>(calls);
    Recorder& going = Spawn<Recorder>(calls);
    stopped.StartRoutine(stopped.Note(NextFrame(), "stopped"));
    going.StartRoutine(going.Note(Seconds(0.5f), "game time"));
    going.StartRoutine(going.Note(RealSeconds(0.5f), "real time"));
    // Switching the parent off ends the routines of its children, and switching it on again does
    // not bring them back.
    parent.SetActive(false);
    parent.SetActive(true);
    Time::SetScale(0.5f);
    // At half speed 0.5 s of real time is 0.25 s of game time, so the game clock needs the second
    // run to reach 0.5.
    RunFor(0.5f);
    EXPECT_THAT(calls, AllOf(Contains("real time"), Not(Contains("game time"))));
    RunFor(0.5f);
    EXPECT_THAT(calls, AllOf(Contains("game time"), Not(Contains("stopped"))));
}

struct Clumsy : Component {
    int steps = 0;

    Routine StopsItself() {
        co_await NextFrame();
        // Called from inside a running routine, this lets it go on to its next wait but no
        // further, so steps ends at 1.
        StopAllRoutines();
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    static Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    }
    Routine AwaitsAThrow() {
        co_await Throws();
        steps = -1;
    }
    void Update() override { throw std::runtime_error("update failure"); }
};

TEST_F(SceneTest, ExceptionsAreLoggedAndARoutineMayStopItself) {
    Clumsy& clumsy = Spawn<Clumsy>();
    // Started first, so that it can fail before the other routine stops everything on this
    // component.
    clumsy.StartRoutine(clumsy.AwaitsAThrow());
    clumsy.StartRoutine(clumsy.StopsItself());
    Step(3);
    EXPECT_EQ(clumsy.steps, 1);
    EXPECT_TRUE(Logged("inner failure") && Logged("update failure"));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    const auto expectNear = [](Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f); };
    expectNear(Euler(0, 90, 0) * FORWARD, RIGHT);
    // Angles come back between 0 and 360: 335 stays 335 and does not turn into -25.
    expectNear(EulerAngles(Euler(20, 250, 335)), {20, 250, 335});

    Transform& parent = GameObject::Create().transform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    Transform& child = GameObject::Create().transform();
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 to the right in the world, which is forward for a parent turned by 90
    // degrees. Divided by the parent's scale of 2, that gives 2.
    expectNear(child.LocalPosition(), {0, 0, 2});
    expectNear(child.Forward(), FORWARD);
    parent.Translate(UP);
    expectNear(child.Position(), {5, 3, 3});
}

}  // namespace
}  // namespace engine
