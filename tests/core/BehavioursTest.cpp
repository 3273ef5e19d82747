/*
 * Runs the small interface and motion components for known spans of time and checks where they end
 * up: sliding panels, expanding lists, fades, dots, shines, spinners and billboards. A test sets a
 * component's public fields, advances with Step or RunFor, and reads back a position, size,
 * colour, angle or text. Checks made in mid-movement allow a tolerance, while those at rest are
 * mostly exact.
 */
#include "core/CameraManager.h"
#include "core/QFUtility.h"
#include "core/motion/OpenDoor.h"
#include "core/motion/Oscillators.h"
#include "core/motion/Spinners.h"
#include "core/ui/ButtonShine.h"
#include "core/ui/ExpandDropManager.h"
#include "core/ui/Fades.h"
#include "core/ui/PanelSlider.h"
#include "core/ui/ThreeDots.h"
#include "core/ui/WidgetUtilities.h"
#include "support/EngineTest.h"

using namespace tibba;

namespace {

class BehavioursTest : public EngineTest {
protected:
    // Each call makes a new unnamed object for the component, under the fixture's canvas unless a
    // parent is given.
    template <class T>
    T& Widget(const Placement& placement = {}, Transform* parent = nullptr) {
        return GameObject::CreateWidget("", parent ? parent : &canvas.transform(), placement).AddComponent<T>();
    }
    static Vec3 Angles(const Component& component) { return EulerAngles(component.transform().Rotation()); }

    Canvas& canvas = Canvas::Create();
};

TEST_F(BehavioursTest, APanelSlidesInOneTransitionButNotWhileInactive) {
    auto& slider = Widget<PanelSlider>();
    slider.offScreenPosition = {0, 100};
    slider.SlidePanel(true);
    // The call itself puts the panel at its off-screen position, before any frame runs. After 0.25
    // s it is about half way, between 43 and 57, and by 0.6 s it rests at exactly 0.
    EXPECT_EQ(slider.GetRect().AnchoredPosition().y, 100);
    RunFor(0.25f);
    EXPECT_NEAR(slider.GetRect().AnchoredPosition().y, 50, 7);
    RunFor(0.35f);
    EXPECT_EQ(slider.GetRect().AnchoredPosition().y, 0);

    slider.SetActive(false);
    slider.SlidePanel(false);
    // An inactive panel ignores the request altogether, so the state left by the first slide
    // stays.
    EXPECT_TRUE(slider.isOn);
}

TEST_F(BehavioursTest, OpeningOneEntryClosesTheOther) {
    auto& list = Widget<ExpandDropManager>();
    list.layoutGroup = list.gameObject().AddComponent<VerticalLayoutGroup>();
    const auto addEntry = [&]() -> PanelExpand& {
        auto& entry = Widget<PanelExpand>({.sizeDelta = {300, 90}}, &list.transform());
        entry.expandButton = entry.gameObject().AddComponent<Button>();
        entry.disableOnExpandObject = GameObject::Create();
        return entry;
    };
    PanelExpand& first = addEntry();
    PanelExpand& second = addEntry();
    Step();

    // The second click comes while the first entry is open, so it has to close one and open the
    // other.
    for (PanelExpand* entry : {&first, &second}) {
        entry->expandButton->OnClick();
        RunFor(0.3f);
    }
    // The first entry is back at its 90 while the second has doubled to 180. The attached object
    // is hidden just for the entry that is open.
    EXPECT_EQ(first.rectTransform().Size(), Vec2(300, 90));
    EXPECT_EQ(second.rectTransform().Size(), Vec2(300, 180));
    EXPECT_TRUE(first.disableOnExpandObject->IsActive());
    EXPECT_FALSE(second.disableOnExpandObject->IsActive());
}

TEST_F(BehavioursTest, AnOverlayFadesInAndOutAndHides) {
    auto& overlay = Widget<FadeInOut>();
    overlay.fadeSprite = overlay.gameObject().AddComponent<Image>();
    overlay.Activate();
    RunFor(0.5f);
    // The same half opacity is expected twice, at 0.5 s on the way in and at 1.25 s on the way
    // out; by 1.6 s the object has switched itself off.
    EXPECT_NEAR(overlay.fadeSprite->color.a, 0.5f, 0.05f);
    RunFor(0.75f);
    EXPECT_NEAR(overlay.fadeSprite->color.a, 0.5f, 0.05f);
    RunFor(0.35f);
    EXPECT_FALSE(overlay.gameObject().IsActive());
}

TEST_F(BehavioursTest, DotsCountToThreeAndStartAgain) {
    Text& label = Widget<Text>();
    label.gameObject().AddComponent<ThreeDots>().prefixText = "Wait";
    // The extra quarter second keeps the checks, at 0.75 s, 1.25 s and so on, away from the
    // half-second marks, where a single frame could change the answer.
    RunFor(0.25f);
    for (const char* text : {"Wait.", "Wait..", "Wait...", "Wait."}) {
        RunFor(0.5f);
        EXPECT_EQ(label.GetText(), text);
    }
}

TEST_F(BehavioursTest, TheShineSweepsOverAndOverUntilStopped) {
    auto& shine = Widget<ButtonShine>({.sizeDelta = {200, 80}});
    shine.buttonTransform = shine.gameObject().rectTransform();
    shine.shineTransform = Widget<Image>({.sizeDelta = {100, 80}}).rectTransform();
    shine._doAnimation = true;
    const auto sweepsIn = [&](int frames) {
        int sweeps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float before = shine.shineTransform->AnchoredPosition().x;
            Step();
            // A sweep is counted when x passes from negative to zero or more. The jump back to the
            // start goes the other way and adds nothing.
            sweeps += before < 0 && shine.shineTransform->AnchoredPosition().x >= 0;
        }
        return sweeps;
    };
    EXPECT_EQ(sweepsIn(62), 4);
    // Stopping must hold for longer than a sweep takes: 62 frames gave four of them, so 60 frames
    // would show a shine that still ran.
    shine.SetDoAnimation(false);
    EXPECT_EQ(sweepsIn(60), 0);
}

TEST_F(BehavioursTest, PlainPiecesOfATextBecomeGlyphs) {
    // Digits become the sprite of their own value, x becomes 10 and the comma 11. Tags pass
    // through unchanged, so the digits in a colour code are not replaced, and text with no
    // matching piece stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"x1,2", "<sprite=10><sprite=1><sprite=11><sprite=2>"},
        {"Go 2", "<sprite=6><sprite=26><sprite=2>"},
        {"<color=#FF0000>5</color>", "<color=#FF0000><sprite=5></color>"},
        {"abc", "abc"},
    };
    Text& label = Widget<Text>();
    for (const auto& [text, expected] : cases) {
        RichTextLabelExtension::SetSpriteGlyphText(label, text);
        EXPECT_EQ(label.GetText(), expected);
    }
}

TEST_F(BehavioursTest, ThingsTurnAndPulseAtTheirPace) {
    auto& doors = Spawn<OpenDoor>();
    doors.leftDoor = GameObject::Create().transform();
    doors.rightDoor = GameObject::Create().transform();
    doors.StartOpenDoor();
    const auto& spinner = Spawn<RotateMe>();
    const auto& dervish = Spawn<DervishSpin>();
    const auto& rocker = Widget<RockMe>();
    const auto& pulser = Widget<ScaleMe>();

    RunFor(0.7f);
    // The doors swing in opposite directions and so end 10 degrees either side of 180.
    EXPECT_NEAR(Angles(*doors.leftDoor).y, 190, 0.1f);
    EXPECT_NEAR(Angles(*doors.rightDoor).y, 170, 0.1f);
    EXPECT_NEAR(Angles(spinner).z, 353, 0.5f);
    EXPECT_NEAR(Angles(dervish).y, 217, 1);
    // Angles are read between 0 and 360, so a small backward turn appears just below 360: -6.8
    // degrees is 353.2.
    EXPECT_NEAR(Angles(rocker).z, 360 - 6.8f, 0.1f);
    EXPECT_NEAR(pulser.transform().LocalScale().x, 1.2f, 0.02f);
}

TEST_F(BehavioursTest, ABillboardFacesTheCamera) {
    CameraManager::Instance().MainCamera = Spawn<Camera>();
    CameraManager::Instance().MainCamera->transform().SetPosition({5, 0, 0});
    const GameObject& billboard = QFUtility::CreateBillboardWithMaterial({}, 1);
    Step();
    // The camera lies along x from the billboard, so facing it means a forward vector whose x is
    // 1.
    EXPECT_NEAR(billboard.transform().Forward().x, 1, 1e-4f);
}

}  // namespace
