/*
 * Builds the kit's widgets in layers: Group makes a placed object, Picture, Panel and Label put an
 * image or a text on one, and buttons, bars and lists are put together from those. A button's
 * parts are found again by the object names "Face", "Caption" and "Icon", so the functions that
 * make them and the ones that look them up must agree on these. Children made later lie over
 * earlier ones, which makes the order of the calls matter. Movement comes from components added to
 * the finished object, either an Animator with a scripted clip or a hook that runs late in the
 * frame.
 */
#include "scenes/kit/Widgets.h"

#include <numbers>

namespace tibba::kit {
namespace {

/// How much of the edge of the kit's 80-unit pictures keeps its size.
constexpr float SLICE_BORDER = 38;
constexpr float BUTTON_LIP = 12;
constexpr float FACE_MARGIN = 8;
constexpr Color BUTTON_SHADING{0.94f, 0.9f, 0.94f, 1};
constexpr float SCROLL_BAR_WIDTH = 8;

// A border of 38 on both sides of an 80-unit picture leaves a band of 4 in the middle to stretch,
// so corners keep their shape at whatever size the widget has.
Image& Sliced(GameObject& object, std::string_view picture, Color color) {
    Image& image = object.AddComponent<Image>(Art(fmt::format("kit/{}", picture)), Image::Fit::Slice);
    image.border = SLICE_BORDER;
    image.color = color;
    return image;
}

// Shared by buttons and check boxes, so `Kind` needs an `image` to tint. The coloured image is the
// one that takes touches.
template <class Kind>
Kind& Pressable(Node parent, std::string name, const Placement& placement, Color color) {
    GameObject& object = Group(parent, std::move(name), placement);
    Kind& control = object.AddComponent<Kind>();
    control.image = Sliced(object, "button", color);
    control.image->bottomShade = BUTTON_SHADING;
    control.image->raycastTarget = true;
    Sliced(object, "gloss", WHITE);
    // The insets are 4 at the top and 12 + 2 = 14 at the bottom, so a button 72 high has a face of
    // 54 whose middle is 5 above the button's own. Content goes on the face to look centred above
    // the lip.
    Group(object, "Face", Fill({FACE_MARGIN, FACE_MARGIN / 2, FACE_MARGIN, BUTTON_LIP + FACE_MARGIN / 4}));
    return control;
}

/// Keeps a button's icon beside its caption, the two centred together, whatever the caption says.
class IconBesideCaption : public Widget {
public:
    IconBesideCaption(Image& icon, Text& caption) : m_icon(icon), m_caption(caption) {}

private:
    // Places the icon as soon as the object is switched on, without waiting for the first late
    // update.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        // The caption is centred in its label, so half of the label's spare width lies before it,
        // and the icon moves right by that much. In a place of 200 x 50 the label is 200 - 56 =
        // 144 wide; text of 84 leaves 60, so the icon spans 30 to 80 and the text 86 to 170. Text
        // wider than the label would give a negative shift, which is held at 0 to keep the icon
        // inside.
        const float spare = m_caption->rectTransform().Size().x - m_caption->Extent().x;
        m_icon->rectTransform().SetAnchoredPosition({std::max(0.0f, spare / 2), 0});
    }

    Ref<Image> m_icon;
    Ref<Text> m_caption;
};

// The closing `true` makes the state repeat, so a script should end in the pose it starts from, or
// it jumps at each turn.
void Loop(Node node, float seconds, AnimationClip::Script script) {
    node->AddComponent<Animator>(AnimatorController{{{"Loop", ScriptedClip(seconds, std::move(script)), true}}});
}

}  // namespace

Sprite Art(std::string_view path) {
    return Sprite::Load(fmt::format("pictures/{}.svg", path));
}

Sprite Icon(std::string_view name) {
    return Art(fmt::format("icons/{}", name));
}

GameObject& Group(Node parent, std::string name, const Placement& placement) {
    return GameObject::CreateWidget(std::move(name), &parent->transform(), placement);
}

GameObject& Row(Node parent, std::string name, const Placement& placement, float spacing) {
    GameObject& row = Group(parent, std::move(name), placement);
    row.AddComponent<HorizontalLayoutGroup>().spacing = spacing;
    return row;
}

GameObject& Column(Node parent, std::string name, const Placement& placement, float spacing) {
    GameObject& column = Group(parent, std::move(name), placement);
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    // Keeps the height that the placement gives, where List lets its content grow with the rows.
    layout.fitsHeight = false;
    return column;
}

GameObject& Hidden(Node node) {
    node->SetActive(false);
    return *node;
}

// CaptionOf looks for the name "Caption", so it no longer finds a label that has been renamed
// here. Keep the reference that this returns.
Text& Named(Text& label, std::string name) {
    label.gameObject().name = std::move(name);
    return label;
}

Image& Picture(Node parent, std::string name, const Placement& placement, Sprite sprite) {
    return Group(parent, std::move(name), placement).AddComponent<Image>(std::move(sprite));
}

Image& Panel(Node parent, std::string name, const Placement& placement, Color color, Look look) {
    // Indexed by Look, so the order must match the enum. A look added there without a picture here
    // makes `at` throw.
    constexpr std::array PICTURES{"raised", "sunken", "flat", "pill", "disc"};
    Image& image =
        Sliced(Group(parent, std::move(name), placement), PICTURES.at(static_cast<std::size_t>(look)), color);
    // Contain keeps the disc round in a place that is not square, where slicing would stretch it.
    if (look == Look::Disc) image.fit = Image::Fit::Contain;
    return image;
}

Image& Well(Node parent, std::string name, const Placement& placement) {
    return Panel(parent, std::move(name), placement, SAND, Look::Sunken);
}

Text& Label(Node parent, std::string name, const Placement& placement, std::string text, TextStyle style) {
    Text& label = Group(parent, std::move(name), placement).AddComponent<Text>();
    label.SetText(std::move(text));
    label.format = {.size = style.size, .align = style.align, .wrap = style.wrap};
    label.color = style.color;
    if (style.outlined) label.outlineColor = INK;
    return label;
}

Text& Amount(Node parent, std::string name, const Placement& placement, Sprite icon, TextStyle style) {
    constexpr float GAP = 6;
    GameObject& holder = Group(parent, "", placement);
    // The height is read once, here, so the icon does not follow a later change of it. A place 40
    // high gets an icon of 40 x 40 and a label that starts at 46.
    const float side = holder.rectTransform().Size().y;
    Image& picture = Picture(holder, "Icon", At(MID_LEFT, {}, Vec2(side)), std::move(icon));
    Text& label = Label(holder, std::move(name), Fill({.left = side + GAP}), "", style);
    // Only a centred label leaves a gap between icon and text. With left alignment the text
    // already begins right after the icon.
    if (style.align == Text::Align::Centre) holder.AddComponent<IconBesideCaption>(picture, label);
    return label;
}

Text& MultiplierLabel(Node parent, std::string name, const Placement& placement, float size) {
    Text& label = Label(parent, std::move(name), placement, "", NUMBER.Sized(size));
    // Each digit stands at its own index, with "x" at 10 and the separator at 11, so keep this
    // order.
    for (const std::string_view glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "x", "comma"}) {
        label.glyphs.push_back(Art(fmt::format("glyphs/digits/{}", glyph)));
    }
    return label;
}

WordLabels WordProgress(Node parent, const Placement& placement, float size) {
    // Both start at the left, so that the collected letters fall on their places in the word.
    const TextStyle style = TITLE.Sized(size).Left();
    // Braces evaluate from left to right, so the gold label is made second and lies over the grey
    // one.
    return {Label(parent, "wholeWordText", placement, "", style.In(GREY)),
            Label(parent, "collectedLettersText", placement, "", style.In(GOLD))};
}

Button& BlankButton(Node parent, std::string name, const Placement& placement, Color color) {
    return Pressable<Button>(parent, std::move(name), placement, color);
}

// Pressable makes the face, so this is for its buttons and check boxes. An AreaButton has none.
GameObject& FaceOf(const Selectable& button) {
    return *Ref(button.gameObject().Find("Face"));
}

Button& TextButton(Node parent, std::string name, const Placement& placement, std::string caption, Color color,
                   Sprite icon) {
    constexpr float TEXT_SHARE = 0.56f;
    constexpr float ICON_MARGIN_SHARE = 0.1f;
    Button& button = BlankButton(parent, std::move(name), placement, color);
    GameObject& face = FaceOf(button);
    const float height = face.rectTransform().Size().y;
    // A button 72 high has a face of 54, which gives text of about 30. Faces lower than about 43
    // would fall below the caption size of 24, so they stop there.
    const TextStyle style = HEADING.Sized(std::max(height * TEXT_SHARE, CAPTION.size));
    if (icon) {
        // The margin is a tenth of the face's height on each side, so a face of 54 gets an icon of
        // about 43. Both branches name the label "Caption", so CaptionOf works with or without an
        // icon.
        Amount(face, "Caption", Fill(height * ICON_MARGIN_SHARE), std::move(icon), style).SetText(std::move(caption));
    } else {
        Label(face, "Caption", Fill({.left = FACE_MARGIN, .right = FACE_MARGIN}), std::move(caption), style);
    }
    return button;
}

Button& IconButton(Node parent, std::string name, const Placement& placement, Sprite icon, Color color) {
    Button& button = BlankButton(parent, std::move(name), placement, color);
    Picture(FaceOf(button), "Icon", Fill(FACE_MARGIN), std::move(icon));
    return button;
}

Button& TileButton(Node parent, std::string name, const Placement& placement, Sprite icon, std::string caption,
                   Color color) {
    constexpr float CAPTION_HEIGHT = 28;
    Button& button = BlankButton(parent, std::move(name), placement, color);
    Picture(FaceOf(button), "Icon", Fill({.top = 2, .bottom = CAPTION_HEIGHT}), std::move(icon));
    Label(FaceOf(button), "Caption", AlongBottom(2, CAPTION_HEIGHT), std::move(caption), CAPTION.OneLine());
    return button;
}

Button& AreaButton(Node parent, std::string name, const Placement& placement) {
    // The image is clear but is still a raycast target, and that is what catches the press.
    // Blocker fills the parent, so the real placement is set afterwards.
    Image& area = Blocker(parent, std::move(name));
    area.rectTransform().SetPlacement(placement);
    Button& button = area.gameObject().AddComponent<Button>();
    button.bounces = false;
    return button;
}

Text& CaptionOf(const Selectable& button) {
    return *Ref(Ref(button.gameObject().Find("Caption"))->GetComponent<Text>());
}

// A TextButton made without an icon has no "Icon" to find.
Image& IconOf(const Selectable& button) {
    return *Ref(Ref(button.gameObject().Find("Icon"))->GetComponent<Image>());
}

Toggle& CheckBox(Node parent, std::string name, const Placement& placement) {
    Toggle& toggle = Pressable<Toggle>(parent, std::move(name), placement, CREAM);
    toggle.checkmark = Picture(FaceOf(toggle), "Icon", Fill(2), Icon("tickGreen")).gameObject();
    return toggle;
}

GameObject& Badge(Node parent, std::string name, Sprite icon) {
    constexpr float SIDE = 44;
    // The middle lies 11 in from both edges of the corner and half the side is 22, so the badge
    // sticks out by 11. Around puts the pivot in the middle, so it pulses in place.
    Image& badge = Picture(parent, std::move(name), Around(TOP_RIGHT, Vec2(-SIDE / 4), Vec2(SIDE)), std::move(icon));
    Pulse(badge, 0.12f);
    return badge.gameObject();
}

Slider& Bar(Node parent, std::string name, const Placement& placement, Color color) {
    constexpr float RIM = 4;
    constexpr Color SHADING{0.78f, 0.8f, 0.78f, 1};
    GameObject& track = Panel(parent, std::move(name), placement, INK, Look::Pill).gameObject();
    // The fill lies in a group inset by RIM, not directly on the track, so a full bar still shows
    // a dark rim of 4.
    Image& fill = Panel(Group(track, "", Fill(RIM)), "Fill", Fill(), color, Look::Pill);
    fill.bottomShade = SHADING;
    Slider& slider = track.AddComponent<Slider>();
    slider.fill = fill.rectTransform();
    return slider;
}

ScrollRect& List(Node parent, std::string name, const Placement& placement, float spacing) {
    GameObject& view = Group(parent, std::move(name), placement);
    ScrollRect& list = view.AddComponent<ScrollRect>();
    // The sides lose 8 + 4 = 12 each: on the right that clears the scroll bar, and on the left it
    // keeps the rows centred. The height starts at 0 and is left to the layout group.
    GameObject& content = Group(view, "Content", AlongTop(0, 0, SCROLL_BAR_WIDTH + 4));
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding = 4;
    list.content = content.rectTransform();

    GameObject& track = Group(view, "", {BOTTOM_RIGHT, TOP_RIGHT, MID_RIGHT, {}, {SCROLL_BAR_WIDTH, 0}});
    list.thumb = Panel(track, "", Fill(), WithAlpha(INK, 0.45f), Look::Pill).rectTransform();
    return list;
}

Image& ListRow(const ScrollRect& list, std::string name, float height, Color color) {
    // The parent is the list's content, not the view, so that the row scrolls. Its layout group
    // decides where the row stands, so the distance of 0 is only a start.
    return Panel(list.content, std::move(name), AlongTop(0, height), color);
}

Image& Blocker(Node parent, std::string name, Color color) {
    Image& image = Group(parent, std::move(name)).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = true;
    return image;
}

void Pulse(Node node, float amount, float seconds) {
    Loop(node, seconds, [amount](GameObject& object, float fraction) {
        // The scale runs from 1 to 1 + amount at half time and back to 1, so the loop has no jump;
        // the default 0.05 peaks at 1.05. It replaces the object's scale, so put a widget that
        // needs its own scale inside a parent that has it.
        object.transform().SetLocalScale(1 + amount * (1 - std::cos(fraction * 2 * std::numbers::pi_v<float>)) / 2);
    });
}

Image& Rays(Node parent, const Placement& placement, Color color) {
    constexpr float SECONDS_PER_TURN = 18;
    // The picture turns inside a group that keeps the placement, so the group itself stays still.
    Image& rays = Picture(Group(parent, "", placement), "Rays", Fill(), Art("particles/rays"));
    rays.color = color;
    Loop(rays, SECONDS_PER_TURN,
         [](GameObject& object, float fraction) { object.transform().SetLocalRotation(Euler(0, 0, -360 * fraction)); });
    return rays;
}

Text& Countdown(Node parent, std::string name, const Placement& placement) {
    Image& pill = Panel(parent, "", placement, WithAlpha(INK, 0.85f), Look::Pill);
    return Amount(pill, std::move(name), Fill({12, 5, 14, 5}), Icon("clock"), NUMBER.Sized(28));
}

Text& BarLabel(const Slider& bar, std::string name) {
    return Label(bar, std::move(name), Fill(), "", NUMBER.Sized(26));
}

// The function is kept with the component and runs long after the caller has returned, so it must
// not capture locals by reference. Running late lets it see what the widget it mirrors did in this
// frame's updates.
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
        // The ease starts at 0, goes a little past 1 and settles on 1. It sets the whole scale, as
        // Pulse does, so the two should not share an object.
        object.transform().SetLocalScale(EaseOutBack(fraction));
    };
    node->AddComponent<Animator>(AnimatorController{{{"Pop", ScriptedClip(SECONDS, pose)}}});
}

}  // namespace tibba::kit
