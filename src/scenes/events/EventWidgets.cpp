#include "scenes/events/EventWidgets.h"

namespace tibba::kit {

GameObject& Footer(const PageFrame& page) {
    return Row(page.body, "Footer", AlongBottom(4, FOOTER_HEIGHT - 12));
}

Button& FooterButton(Node footer, std::string name, std::string caption, std::string_view icon, Color color) {
    Button& button =
        TextButton(footer, std::move(name), At(MID_LEFT, {}, {296, 88}), std::move(caption), color, Icon(icon));
    CaptionOf(button).format.wrap = false;
    return button;
}

GameObject& Stage(const PageFrame& page) {
    constexpr float SHORTEST = 672;
    constexpr float SPARE_SHARE = 0.7f;
    return Group(Group(page.body, "", Fill({.bottom = FOOTER_HEIGHT})), "Stage",
                 {.anchorMin = {0, (1 - SPARE_SHARE) / 2},
                  .anchorMax = {1, (1 + SPARE_SHARE) / 2},
                  .sizeDelta = {0, SHORTEST * (1 - SPARE_SHARE)}});
}

Placement Band(float from, float to, float gapBelow) {
    return {{0, 1 - to}, {1, 1 - from}, CENTRE, {0, gapBelow / 2}, {0, -gapBelow}};
}

Button& MainButton(const CardFrame& frame, std::string name, std::string caption, Sprite icon) {
    return TextButton(frame.body, std::move(name), Around(BOTTOM, {0, 50}, {400, 100}), std::move(caption), GREEN,
                      std::move(icon));
}

Image& EventArt(Node parent, std::string name, std::string_view picture, float distance, float width) {
    constexpr float ASPECT = 0.65f;
    return Picture(parent, std::move(name), At(TOP, {0, -distance}, {width, width * ASPECT}),
                   Art(fmt::format("events/{}", picture)));
}

Text& Countdown(Node parent, std::string name, const Placement& placement) {
    Image& pill = Panel(parent, "", placement, WithAlpha(INK, 0.85f), Look::Pill);
    return Amount(pill, std::move(name), Fill({12, 5, 14, 5}), Icon("clock"), NUMBER.Sized(28));
}

Text& BarLabel(const Slider& bar, std::string name) {
    return Label(bar, std::move(name), Fill(), "", NUMBER.Sized(26));
}

Transform& CostumeStand(Node parent, std::string name, const Placement& placement, float scale) {
    GameObject& stand = Group(parent, "", placement);
    const Vec2 size = placement.sizeDelta;
    Rays(stand, Around(CENTRE, {}, Vec2(size.y * 1.15f)));
    Picture(stand, "", Around(BOTTOM, {0, size.x * 0.12f}, {size.x, size.x * 0.4f}), Art("costumes/podium"));
    Transform& holder = Group(stand, std::move(name), Around(BOTTOM, {0, size.x * 0.17f}, {})).transform();
    holder.SetLocalScale(scale);
    return holder;
}

Image& TabBack(Node parent, std::string name, const Placement& placement) {
    Image& back = Panel(parent, std::move(name), placement, WHITE);
    back.sprite = Art("events/tabPlain");
    return back;
}

Image& OfferRow(const ScrollRect& list, std::string name, float height, std::string_view icon, std::string title,
                std::string detail) {
    Image& row = ListRow(list, std::move(name), height);
    Picture(row, "", At(MID_LEFT, {14, 4}, Vec2(80)), Icon(icon));
    GameObject& texts = Group(row, "", {MID_LEFT, MID_RIGHT, CENTRE, {-34, 5}, {-276, 88}});
    Label(texts, "", AlongTop(6, 40), std::move(title), BODY.Sized(32).In(INK).Left().OneLine());
    Label(texts, "", AlongBottom(4, 36), std::move(detail), BODY.Sized(24).Left().OneLine());
    return row;
}

Button& OfferButton(Node row, std::string name, std::string caption, Color color, Sprite icon) {
    return TextButton(row, std::move(name), At(MID_RIGHT, {-14, 4}, {150, 76}), std::move(caption), color,
                      std::move(icon));
}

void Follow(Node node, std::function<void()> refresh) {
    class Follower : public Component {
    public:
        explicit Follower(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}

    private:
        void LateUpdate() override { m_refresh(); }
        std::function<void()> m_refresh;
    };
    node->AddComponent<Follower>(std::move(refresh));
}

void PopWhenShown(Node node) {
    constexpr float SECONDS = 0.35f;
    const auto pose = [](GameObject& object, float fraction) {
        object.transform().SetLocalScale(EaseOutBack(fraction));
    };
    node->AddComponent<Animator>(AnimatorController{{{"Pop", ScriptedClip(SECONDS, pose)}}});
}

}  // namespace tibba::kit
