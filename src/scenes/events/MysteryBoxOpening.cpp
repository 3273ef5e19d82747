/*
 * Draws and animates the opening of a mystery box without any stored keyframes. A Rig creates the
 * parts once, and its pose methods compute the place, size, tilt and opacity of the parts from a
 * clip's progress, 0 to 1. The animator runs the arrival, then loops the idle pose until a trigger
 * starts the opening. As the opening's poses depend on that progress alone, it can be restarted or
 * skipped ahead at any point. The clips share ownership of the rig, and the caller gets the
 * animator and the object that holds the prize.
 */
#include "scenes/events/MysteryBoxOpening.h"

#include <numbers>

#include "core/AudioManager.h"
#include "events/MenuMysteryBox.h"
#include "scenes/events/EventWidgets.h"

namespace tibba {
namespace {

using namespace kit;

constexpr float TURN = 2 * std::numbers::pi_v<float>;

constexpr float ARRIVE_SECONDS = 0.7f;
constexpr float IDLE_SECONDS = 1.8f;
// The moments below are fractions of this, so changing it stretches the whole opening. The lid
// goes at 0.36 * 3.4, about 1.2 seconds in.
constexpr float OPEN_SECONDS = 3.4f;

// The opening's moments, as fractions of it.
constexpr float CROUCH = 0.30f;
constexpr float LID_OFF = 0.36f;
constexpr float BALL_UP = 0.47f;
constexpr float BURST = MenuMysteryBox::REVEAL_TIME + 0.01f;  // a frame or two after the prize has been chosen

constexpr float BOX_SCALE = 1.35f;
constexpr float FLOOR_Y = -220;
constexpr float PRIZE_Y = 190;
constexpr float LID_Y = 210;  // above the floor, within the box
constexpr int CONFETTI_COUNT = 64;
constexpr Color LIGHT = Rgb(0xFFF0A0);

/// How far `t` has come from one moment to another, 0 to 1.
float Phase(float t, float from, float to) {
    // Halfway from CROUCH to LID_OFF, at t = 0.33, this gives 0.5. The clamp holds a movement at
    // its start before its time and at its end afterwards, so the poses need few conditions.
    return Clamp01((t - from) / (to - from));
}

/// Up from 0 to 1, and down again.
float Arc(float fraction) {
    // Gives 0 at both ends, 0.75 at a quarter and 1 in the middle.
    return 4 * fraction * (1 - fraction);
}

/// Evenly scattered numbers from 0 to 1, which leave the game's own chance alone.
float Scatter(int index, float step) {
    // Index 0 with step 0.618 gives 0.618, and index 1 gives 1.236 - 1 = 0.236. The same index and
    // step give the same number on each call, so a piece of confetti keeps its path without
    // storing it.
    return std::fmod(static_cast<float>(index + 1) * step, 1.0f);
}

// Sets position, scale and rotation together, so nothing is left over from an earlier pose.
// Leaving out the angle turns the part upright again.
void Place(const Ref<RectTransform>& part, Vec2 position, Vec2 scale, float degrees = 0) {
    part->SetAnchoredPosition(position);
    part->SetLocalScale(Vec3(scale, 1));
    part->SetLocalRotation(Euler(0, 0, degrees));
}

/// Wider and flatter for a positive amount.
Vec2 Squashed(float amount) {
    // An amount of 0.24 gives 1.24 times the width and 0.76 of the height. A negative one
    // stretches the part upwards.
    return {1 + amount, 1 - amount};
}

// The pose methods are const because they change the scene objects behind the references, not the
// rig itself.
class Rig {
public:
    explicit Rig(Node root);

    GameObject& Prize() const { return m_prize->gameObject(); }

    void PoseArrival(float t) const;
    void PoseIdle(float t) const;
    void PoseOpening(float t) const;

private:
    void PoseBox(float t) const;
    void PoseLid(float t) const;
    void PoseBall(float t) const;
    void PosePrize(float t) const;
    void PoseConfetti(float t) const;

    Ref<RectTransform> m_rays, m_shadow, m_ball, m_ballTop, m_ballBottom, m_box, m_lid, m_prize;
    Ref<Image> m_glow;
    Ref<CanvasGroup> m_ballFade;
    std::vector<Ref<Image>> m_confetti;
};

Rig::Rig(Node root) {
    const auto part = [](Node parent, Vec2 offset, Vec2 size, std::string_view picture) -> Image& {
        return Picture(parent, "", Around(CENTRE, offset, size), Art(picture));
    };
    // Parts made later are drawn in front. The light comes first, and the ball is made before the
    // box so that it starts hidden behind it.
    m_rays = Group(root, "", Around(CENTRE, {}, Vec2(860))).rectTransform();
    Rays(m_rays, Fill(), LIGHT);
    m_glow = part(root, {}, Vec2(760), "particles/glow");
    Image& shadow = part(root, {}, {520, 110}, "particles/shadow");
    shadow.fit = Image::Fit::Stretch;
    m_shadow = shadow.rectTransform();

    m_ball = Group(root, "", Around(CENTRE, {}, {})).rectTransform();
    // One group fades both halves of the ball together.
    m_ballFade = m_ball->gameObject().AddComponent<CanvasGroup>();
    m_ballBottom = part(m_ball, {}, {256, 128}, "mystery/ballBottom").rectTransform();
    m_ballTop = part(m_ball, {}, {256, 128}, "mystery/ballTop").rectTransform();

    // The box turns and squashes about the middle of its foot.
    m_box = Group(root, "", Around(CENTRE, {}, {})).rectTransform();
    part(m_box, {0, 92}, {256, 184}, "mystery/boxBody");
    m_lid = part(m_box, {}, {256, 100}, "mystery/boxLid").rectTransform();

    constexpr std::array COLORS{GOLD, PINK, TEAL, WHITE, GREEN, ORANGE, BLUE};
    for (int i = 0; i < CONFETTI_COUNT; ++i) {
        m_confetti.emplace_back(part(root, {}, Vec2(34), i % 4 == 0 ? "particles/sparkle" : "particles/confetti"));
        // Seven colours against a sparkle at each fourth piece: the two cycles share no factor, so
        // both pictures appear in each colour.
        m_confetti.back()->color = COLORS[i % COLORS.size()];
    }
    m_prize = Group(root, "Prize", Around(CENTRE, {}, Vec2(270))).rectTransform();
    // Has to come last, since it touches every part. It hides the ball, the confetti and the prize
    // before the first frame of a clip.
    PoseArrival(0);
}

void Rig::PoseArrival(float t) const {
    constexpr float LANDING = 0.5f;
    constexpr float DROP = 1100;
    // Puts every part in its closed state first, also after an earlier opening. The lines below
    // then override the box, the lid and the shadow, so this call must stay ahead of them.
    PoseOpening(0);
    const float fall = Phase(t, 0, LANDING);
    const float settle = Phase(t, LANDING, 1);
    // Slightly tall while falling, then 0.26 flat at the moment of landing, with a wobble that
    // dies out as settle reaches 1.
    const float squash = fall < 1 ? -0.12f : 0.26f * std::cos(settle * TURN * 1.25f) * (1 - settle);
    // Squaring makes the fall speed up: halfway through its time the box has dropped only a
    // quarter of the way and is still 825 above the floor.
    Place(m_box, {0, FLOOR_Y + DROP * (1 - fall * fall)}, BOX_SCALE * Squashed(squash));
    Place(m_lid, {0, LID_Y + 46 * Arc(Phase(settle, 0.1f, 0.7f))}, Vec2(1));
    m_shadow->SetLocalScale(fall);
}

void Rig::PoseIdle(float t) const {
    // Something inside knocks on the lid.
    const float knock = Phase(t, 0.55f, 0.85f);
    // Moves just the box and the lid, and relies on the arrival for the rest. One full sine per
    // clip ends where it began, so the loop has no jump.
    Place(m_box, {0, FLOOR_Y}, BOX_SCALE * Squashed(0.02f * std::sin(t * TURN)),
          3 * Arc(knock) * std::sin(knock * TURN * 2));
    Place(m_lid, {0, LID_Y + 12 * std::abs(std::sin(knock * TURN))}, Vec2(1));
}

void Rig::PoseOpening(float t) const {
    PoseBox(t);
    PoseLid(t);
    PoseBall(t);
    PosePrize(t);
    PoseConfetti(t);

    // The light gathers behind the box, and follows the ball up.
    const Vec2 light{0, Lerp(FLOOR_Y + 190, PRIZE_Y, EaseOut(Phase(t, LID_OFF, BALL_UP)))};
    const float gathered = Phase(t, 0, LID_OFF);
    m_glow->color = WithAlpha(LIGHT, Lerp(0.6f, 1, gathered));
    Place(m_glow->rectTransform(), light, Vec2(0.8f + 0.3f * gathered));
    // The rays grow to 0.65 while the light gathers, and the last 0.35 springs out at the burst.
    Place(m_rays, light, Vec2(0.65f * gathered + 0.35f * EaseOutBack(Phase(t, BURST, BURST + 0.1f))));
}

void Rig::PoseBox(float t) const {
    const float rattle = t < CROUCH ? Phase(t, 0, CROUCH) : 0;
    // The squared term makes the shaking speed up, and the final factor makes it stronger. At the
    // end the angle is 4 + 3 = 7 whole turns, where the sine is 0, so the box comes to rest
    // without a jerk.
    const float shake = std::sin(rattle * rattle * TURN * 4 + rattle * TURN * 3) * rattle;
    const float recoil = Phase(t, LID_OFF, BALL_UP);
    // Presses down to 0.24 until the lid goes, then flips to -0.24, which shoots the box up tall,
    // and swings out to nothing by BALL_UP.
    const float squash = t < LID_OFF ? 0.24f * EaseOut(Phase(t, CROUCH, LID_OFF))
                                     : -0.24f * std::cos(recoil * TURN * 1.25f) * (1 - recoil);
    // Shrinks the box and its shadow to nothing around the burst.
    const float left = 1 - SmoothStep(Phase(t, BURST - 0.03f, BURST + 0.04f));
    Place(m_box, {shake * 14, FLOOR_Y + std::abs(shake) * 30}, BOX_SCALE * left * Squashed(squash), shake * 11);
    Place(m_shadow, {0, FLOOR_Y + 8}, Vec2(left));
}

void Rig::PoseLid(float t) const {
    const float rattle = Phase(t, 0, CROUCH);
    const float chatter = std::abs(std::sin(rattle * TURN * 6)) * rattle * 16;
    const float flight = Phase(t, LID_OFF, BALL_UP);
    // The lid is a child of the box, so these distances are scaled and shaken along with it. A
    // scale of 0 hides it once its flight is over.
    Place(m_lid, Vec2(330 * flight, LID_Y + chatter + 900 * flight), Vec2(flight < 1 ? 1 : 0), -260 * flight);
}

void Rig::PoseBall(float t) const {
    // The halves are 128 high and sit 54 from the middle, so they overlap by 20 and show no gap
    // while the ball is closed.
    constexpr float HALF_OFFSET = 54;
    const float rise = Phase(t, LID_OFF, BALL_UP);
    const float strain = Phase(t, BALL_UP, BURST);
    const float split = EaseOut(Phase(t, BURST, BURST + 0.14f));
    const float height = FLOOR_Y + 130 + (PRIZE_Y - FLOOR_Y - 130) * EaseOutBack(rise);
    // Zero size keeps the ball out of sight until the lid is off. It then grows from 0.55 to 1,
    // and strains up to 1.25 just before it bursts.
    const float size = t < LID_OFF ? 0 : Lerp(0.55f, 1, rise) + 0.25f * strain * strain;
    Place(m_ball, {0, height}, Vec2(size), 360 * EaseOut(rise) + 14 * strain * std::sin(strain * TURN * 4));
    Place(m_ballTop, Vec2(-170 * split, HALF_OFFSET + 190 * split), Vec2(1), 60 * split);
    Place(m_ballBottom, Vec2(170 * split, -HALF_OFFSET - 190 * split), Vec2(1), 60 * split);
    m_ballFade->alpha = 1 - Phase(t, BURST + 0.05f, BURST + 0.14f);
}

void Rig::PosePrize(float t) const {
    const float out = Phase(t, BURST, BURST + 0.13f);
    // The scale is 0 until BURST, which hides whatever pictures the caller has put in the prize.
    Place(m_prize, {0, PRIZE_Y}, Vec2(EaseOutBack(out) * (1 + 0.25f * Arc(out))), -25 * (1 - EaseOut(out)));
}

void Rig::PoseConfetti(float t) const {
    const float age = Phase(t, BURST, 1);
    for (int i = 0; i < CONFETTI_COUNT; ++i) {
        const float angle = Scatter(i, 0.618f) * TURN;
        const float reach = Lerp(170, 470, Scatter(i, 0.755f)) * EaseOut(age * 1.6f);
        // The pieces fly out around the prize's centre, while the squared age pulls them down ever
        // faster, by 300 at the end.
        const Vec2 position = Vec2(std::cos(angle), std::sin(angle)) * reach + Vec2(0, PRIZE_Y - 300 * age * age);
        // The width swings between 1 and -1, so a piece seems to turn over in the air.
        const float flutter = std::cos((age * 3 + Scatter(i, 0.414f)) * TURN);
        Place(m_confetti[i]->rectTransform(), position, {flutter, 1}, (Scatter(i, 0.57f) - 0.5f) * 1400 * age);
        // Changes the opacity alone and keeps the colour given at the start. Pieces are invisible
        // until the burst, and fade over the last 30% of their time.
        m_confetti[i]->color.a = age > 0 ? 1 - Phase(age, 0.7f, 1) : 0;
    }
}

/// Heard as the lid flies off, unless a tap has skipped that part.
void AddLidSound(Animator& animator) {
    Follow(animator, [animator = Ref(animator), wasFlying = false]() mutable {
        const float t = animator->NormalizedTime();
        const bool isFlying = animator->IsInState("Play") && t >= LID_OFF && t < BALL_UP;
        AudioManager& audio = AudioManager::Instance();
        // Plays on the first update that finds the lid in flight, not on each one. Jumping past
        // BALL_UP leaves isFlying false and so makes no sound, while a replay clears wasFlying and
        // is heard again.
        if (isFlying && !wasFlying) audio.PlaySound(audio.DoorsSmashOpen);
        wasFlying = isFlying;
    });
}

}  // namespace

MysteryBoxOpening BuildMysteryBoxOpening(Node parent, std::string name) {
    GameObject& root = Group(parent, std::move(name));
    // Each clip holds a copy of this pointer, which keeps the rig alive after the function
    // returns.
    const auto rig = std::make_shared<const Rig>(root);
    const auto clip = [rig](float seconds, void (Rig::*pose)(float) const) {
        return ScriptedClip(seconds, [rig, pose](GameObject&, float t) { (*rig.*pose)(t); });
    };
    // Play has no next state, so it rests on its last pose with the prize showing. Reset runs it
    // again from there, or from the middle.
    Animator& animator = root.AddComponent<Animator>(AnimatorController{
        .states = {{.name = "Arrive", .clip = clip(ARRIVE_SECONDS, &Rig::PoseArrival), .next = "Idle"},
                   {.name = "Idle", .clip = clip(IDLE_SECONDS, &Rig::PoseIdle), .loop = true},
                   {.name = "Play", .clip = clip(OPEN_SECONDS, &Rig::PoseOpening)}},
        .transitions = {{.to = "Play", .trigger = "Play"}, {.from = "Play", .to = "Play", .trigger = "Reset"}}});
    AddLidSound(animator);
    return {animator, rig->Prize()};
}

}  // namespace tibba
