/*
 * Builds a follow rig with the main camera as its child, and moves that camera with three scripted
 * animator states. In "Idle" the camera sits exactly on the rig, so the follow component alone
 * decides the view. A stomp adds a local rotation on top, while the opening overrides the camera's
 * world pose and field of view. Two flags on the returned animator switch the states, and the
 * reset in "Idle" is what puts the camera back on the rig after either of the others.
 */
#include "scenes/run/CameraRig.h"

#include "core/CameraManager.h"
#include "core/GameData.h"
#include "run/csSmoothFollow.h"
#include "run/csTibbaRun.h"

namespace tibba {
namespace {

// Used by the follow component and by the opening's last pose alike, so that the camera does not
// jump at the hand-over.
constexpr float RIG_HEIGHT = 0.15f;
/// What the rig looks at is this far above the hero's feet.
constexpr float AIM_HEIGHT = 0.25f;

constexpr float OPENING_SECONDS = 1.7f;
constexpr Vec3 DOORSTEP{0, 0.16f, 0.8f};
constexpr Vec3 DOOR_CENTRE{0, 0.2f, -0.6f};
constexpr float BLAST_SHAKE_DEGREES = 1.6f;

constexpr float STOMP_SECONDS = 0.5f;
constexpr float STOMP_DEGREES = 0.9f;

struct Pose {
    Vec3 position;
    Quat rotation;
};

Pose Looking(Vec3 from, Vec3 at) {
    return {from, LookRotation(at - from)};
}

Pose Blend(const Pose& from, const Pose& to, float fraction) {
    return {Lerp(from.position, to.position, fraction), glm::slerp(from.rotation, to.rotation, fraction)};
}

/// A jolt that dies away as the fraction goes from 0 to 1.
Quat Shudder(float degrees, float fraction) {
    // The strength falls with the square of what is left: 1.6 degrees is down to 1.6 * 0.5 * 0.5 =
    // 0.4 halfway. Both sines start at 0, so a jolt begins without a jump.
    const float strength = degrees * (1 - fraction) * (1 - fraction);
    return Euler(strength * std::sin(fraction * 26), 0, strength * 0.5f * std::sin(fraction * 17));
}

Camera& CameraOf(const GameObject& rig) {
    return *rig.GetComponentInChildren<Camera>();
}

void Rest(GameObject& rig, float /*fraction*/) {
    CameraOf(rig).transform().SetLocalPosition({});
    CameraOf(rig).transform().SetLocalRotation({});
}

// Leaves the position alone, since "Idle" has already centred the camera on the rig.
void Stomp(GameObject& rig, float fraction) {
    CameraOf(rig).transform().SetLocalRotation(Shudder(STOMP_DEGREES, fraction));
}

/// Creeps up to the doors, then recoils from the hero as she bursts out. The recoil goes by her progress rather than
/// the clock, so that at any speed it ends exactly where the follow rig takes over.
void Opening(GameObject& rig, float /*fraction*/) {
    using Run = csTibbaRun;
    const float approach = SmoothStep(rig.GetComponent<Animator>()->NormalizedTime() / Run::DoorsOpenAt);
    const float recoil =
        Clamp01((GameData::PlayerTimer() - Run::StartProgress) / (Run::HandOverProgress - Run::StartProgress));

    const Vec3 aim{0, AIM_HEIGHT, OffsetInCell(Run::HandOverProgress)};
    // This is where the follow rig will stand at the hand-over, worked out from the same height
    // and distance.
    const Pose handOver = Looking(aim + Vec3(0, RIG_HEIGHT, rig.GetComponent<csSmoothFollow>()->Distance()), aim);
    const Pose mount{rig.transform().Position(), rig.transform().Rotation()};
    // While recoil is 0 only the approach counts; at 1 the result is the hand-over pose, however
    // far the approach got. Squaring makes the recoil start gently: at 0.5 it has covered a
    // quarter of the way.
    const Pose pose = Blend(Blend(mount, Looking(DOORSTEP, DOOR_CENTRE), approach), handOver, recoil * recoil);

    Camera& camera = CameraOf(rig);
    camera.transform().SetPosition(pose.position);
    camera.transform().SetRotation(pose.rotation * Shudder(BLAST_SHAKE_DEGREES, recoil));
    camera.fieldOfView = Lerp(Run::CutsceneFieldOfView, Run::RunFieldOfView, recoil * recoil);
}

// The opening and the stomp loop, so clearing their flag ends them rather than the end of the
// clip. The jolt of a stomp starts afresh every half second while "DinoBool" is set.
AnimatorController CameraController() {
    return {.states = {{"Idle", ScriptedClip(1, Rest)},
                       {"StartCutscene", ScriptedClip(OPENING_SECONDS, Opening), true},
                       {"Stomp", ScriptedClip(STOMP_SECONDS, Stomp), true}},
            .transitions = {{.from = "Idle", .to = "StartCutscene", .flag = "CutsceneBool"},
                            {.from = "StartCutscene", .to = "Idle", .flag = "CutsceneBool", .flagValue = false},
                            {.from = "Idle", .to = "Stomp", .flag = "DinoBool"},
                            {.from = "Stomp", .to = "Idle", .flag = "DinoBool", .flagValue = false}}};
}

}  // namespace

Animator& BuildCameraRig() {
    GameObject& rig = GameObject::Create("CameraRig");
    rig.AddComponent<csSmoothFollow>().height = RIG_HEIGHT;

    GameObject& camera = GameObject::Create("MainCamera", &rig.transform());
    CameraManager::Instance().MainCamera = camera.AddComponent<Camera>();
    return rig.AddComponent<Animator>(CameraController());
}

}  // namespace tibba
