/*
 * Checks the queue behind the message box. Show merely queues a request, and the next frame brings
 * up the first one. Answering a box runs its callback and then shows the next request at once,
 * without waiting for another frame.
 */
#include "core/QFMsgBox.h"
#include "support/EngineTest.h"

using namespace tibba;
using testing::ElementsAre;

namespace {

/// Stands in for a menu, which acts on the back key unless a box is up.
struct BackListener : Component {
    int presses = 0;
    void Update() override { presses += Input::KeyWentDown(Key::Escape) && !QFMsgBox::IsShowingDialog(); }
};

class QFMsgBoxTest : public EngineTest {
protected:
    QFMsgBoxTest() {
        box.PanelParent = GameObject::Create();
        box.YesButtonAdIcon = GameObject::Create();
        box.TitleLabel = Spawn<Text>();
        box.MainTextLabel = Spawn<Text>();
        for (Ref<Button>* button : {&box.ButtonYes, &box.ButtonNo, &box.ButtonOk}) *button = Spawn<Button>();
        Step();
    }

    void Ask(std::string_view title, QFMsgBoxType type) {
        QFMsgBox::Show(title, "Text", type, [this](QFMsgBoxResponse answer) { answers.push_back(answer); });
    }

    // This initialiser runs before the constructor's body, which can therefore fill in the box's
    // parts and then run a frame.
    QFMsgBox& box = Spawn<QFMsgBox>();
    std::vector<QFMsgBoxResponse> answers;
};

TEST_F(QFMsgBoxTest, RequestsAreShownInTurn) {
    Ask("First", QFMsgBoxType::YES_NOWithAdIcon);
    // The third request is made from inside the second one's callback, so the queue must accept
    // entries while an answer is being handled.
    QFMsgBox::Show("Second", "", QFMsgBoxType::OK, [this](auto) { Ask("Third", QFMsgBoxType::YES_NO); });
    EXPECT_FALSE(QFMsgBox::IsShowingDialog());
    Step();
    // Titles are shown in capitals, whatever the caller passed.
    EXPECT_EQ(box.TitleLabel->GetText(), "FIRST");
    EXPECT_TRUE(box.YesButtonAdIcon->IsActive());
    EXPECT_FALSE(box.ButtonOk->gameObject().IsActive());

    box.ButtonYes->OnClick();
    EXPECT_EQ(box.TitleLabel->GetText(), "SECOND");
    box.ButtonOk->OnClick();
    EXPECT_EQ(box.TitleLabel->GetText(), "THIRD");
    // The icon was switched on for the first box and must not linger on a later one of another
    // type.
    EXPECT_FALSE(box.YesButtonAdIcon->IsActive());

    box.ButtonNo->OnClick();
    EXPECT_FALSE(box.PanelParent->IsActive());
    // The second box has its own callback, which records nothing, so two answers remain.
    EXPECT_THAT(answers, ElementsAre(QFMsgBoxResponse::YES, QFMsgBoxResponse::NO));
}

TEST_F(QFMsgBoxTest, BackAnswersTheBoxAndNothingBehindIt) {
    const BackListener& menu = Spawn<BackListener>();
    Ask("Question", QFMsgBoxType::YES_NO);
    Ask("Notice", QFMsgBoxType::OK);
    Step();
    for (int press = 0; press < 3; ++press) {
        InputFeed::KeyDown(Key::Escape);
        Step(2);
    }
    EXPECT_THAT(answers, ElementsAre(QFMsgBoxResponse::NO, QFMsgBoxResponse::OK));
    // Three presses meet two boxes, so just the last may reach the menu. The press that closes the
    // final box must not count for the menu in that same frame.
    EXPECT_EQ(menu.presses, 1);
}

}  // namespace
