#include "core/QFMsgBox.h"

#include "core/AudioManager.h"
#include "core/StaticField.h"
#include "services/AdvertClient.h"

namespace tibba {

namespace {

Ref<QFMsgBox>& TheBox() {
    return StaticField([] { return Ref<QFMsgBox>(); });
}

}  // namespace

void QFMsgBox::Show(std::string_view title, std::string message, QFMsgBoxType type, QFMsgBoxHandler callbackHandle) {
    if (!TheBox()) TheBox() = FindComponent<QFMsgBox>();
    TheBox()->m_MessageBoxQueue.push({ToUpper(title), std::move(message), type, std::move(callbackHandle)});
}

bool QFMsgBox::IsShowingDialog() {
    return TheBox() && TheBox()->m_CurrentMessage;
}

void QFMsgBox::ShowOkDialogFromExternalRequest(std::string_view message) {
    const std::vector<std::string> pieces = Split(message, '#');
    if (pieces.size() >= 2) Show(pieces[0], pieces[1]);
}

void QFMsgBox::Awake() {
    TheBox() = this;
}

void QFMsgBox::Start() {
    ButtonYes->onClick.Add(this, [this] { FinishMsgDialog(QFMsgBoxResponse::YES); });
    ButtonNo->onClick.Add(this, [this] { FinishMsgDialog(QFMsgBoxResponse::NO); });
    ButtonOk->onClick.Add(this, [this] { FinishMsgDialog(QFMsgBoxResponse::OK); });
}

void QFMsgBox::Update() {
    m_backWentDown = m_CurrentMessage && Input::KeyWentDown(Key::Escape) && !AdvertClient::Current().IsCoveringScreen();
    if (!m_CurrentMessage) ShowNextOrClose();
}

// Answering late keeps the box up while the menus look at the same key press, so one press never does two things.
void QFMsgBox::LateUpdate() {
    if (!std::exchange(m_backWentDown, false) || !m_CurrentMessage) return;
    FinishMsgDialog(m_CurrentMessage->MsgType == QFMsgBoxType::OK ? QFMsgBoxResponse::OK : QFMsgBoxResponse::NO);
}

void QFMsgBox::ShowNextOrClose() {
    if (m_MessageBoxQueue.empty()) {
        m_CurrentMessage.reset();
        if (PanelParent) PanelParent->SetActive(false);
        return;
    }
    QFMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
    m_MessageBoxQueue.pop();
    ShowMsgDialog(std::move(next));
}

void QFMsgBox::ShowMsgDialog(QFMsgBoxMessage message) {
    const QFMsgBoxMessage& shown = m_CurrentMessage.emplace(std::move(message));
    PanelParent->SetActive(true);
    TitleLabel->SetText(shown.Title);
    MainTextLabel->SetText(shown.Message);

    const bool isQuestion = shown.MsgType != QFMsgBoxType::OK;
    ButtonOk->SetActive(!isQuestion);
    ButtonYes->SetActive(isQuestion);
    ButtonNo->SetActive(isQuestion);
    YesButtonAdIcon->SetActive(shown.MsgType == QFMsgBoxType::YES_NOWithAdIcon);
}

void QFMsgBox::FinishMsgDialog(QFMsgBoxResponse response) {
    if (!m_CurrentMessage) return;
    AudioManager::Instance().PlayMenuForward();
    if (m_CurrentMessage->CallBack) m_CurrentMessage->CallBack(response);
    ShowNextOrClose();
}

}  // namespace tibba
