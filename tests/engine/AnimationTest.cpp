/*
 * Plays clips built in memory through an animator and feeds broken model data to the loader. Slide
 * makes one-second clips that move the limb, the controller blends between them, and the limb's
 * position reveals the blend.
 */
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using AnimationTest = EngineTest;

ClipPtr Slide(float from, float to) {
    return std::make_shared<AnimationClip>(
        AnimationClip{.seconds = 1, .tracks = {{.target = "limb", .times = {0, 1}, .values = {Vec4(from), Vec4(to)}}}});
}

TEST_F(AnimationTest, TriggersCrossFadeAndAFinishedStateLeadsOn) {
    GameObject& body = GameObject::Create();
    const Transform& limb = GameObject::Create("limb", &body.transform()).transform();
    auto& animator = body.AddComponent<Animator>(AnimatorController{
        .states =
            {{.name = "Idle", .clip = Slide(0, 0), .loop = true},
             {.name = "Kick", .clip = Slide(8, 8), .speedParameter = "pace", .next = "Idle", .fadeSeconds = 0.2f}},
        .transitions = {{.to = "Kick", .trigger = "kick"}}});
    animator.SetFloat("pace", 2);
    animator.SetTrigger("kick");
    RunFor(0.1f);
    // Halfway through the 0.2 s fade, x lies midway between Idle's 0 and Kick's 8. At pace 2 the
    // one-second clip is 0.1 * 2 = 0.2 through.
    EXPECT_NEAR(limb.LocalPosition().x, 4, 0.01f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 0.01f);
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimationTest, ADamagedOrMissingModelIsAnErrorAndNeverACrash) {
    EXPECT_FALSE(Model::Load("nowhere").GetTemplate("Thing"));
    EXPECT_TRUE(Logged("nowhere.glb"));

    const std::string whole = platform::ReadFile(config.assetDir / "models/wings.glb").value();
    EXPECT_TRUE(Model::Decode("wings", whole).Has("Wings"));
    EXPECT_THROW(Model::Decode("cut", whole.substr(0, whole.size() / 2)), std::exception);
    // Both edits keep the length, so the offset found in the untouched file still fits. The first
    // digit of the first count becomes a minus sign: 24 would turn into -4.
    EXPECT_THROW(
        Model::Decode("lying", ReplaceAll(whole, "\"VEC3\"", "\"MAT4\"").replace(whole.find("\"count\":") + 8, 1, "-")),
        std::exception);
}

}  // namespace
}  // namespace engine
