#pragma once

#include <queue>

#include "core/Game.h"

namespace tibba {

enum class QFMsgBoxType { YES_NO, OK, YES_NOWithAdIcon };
enum class QFMsgBoxResponse { YES, NO, OK };
using QFMsgBoxHandler = std::function<void(QFMsgBoxResponse)>;

/// The one modal message box. Requests wait their turn and each stays until it is answered.
class QFMsgBox : public Component {
public:
    Ref<GameObject> PanelParent, YesButtonAdIcon;
    Ref<Text> TitleLabel, MainTextLabel;
    Ref<Button> ButtonYes, ButtonNo, ButtonOk;

    /// Shown from the next frame on, with the title in capitals.
    static void Show(std::string_view title, std::string message, QFMsgBoxType type = QFMsgBoxType::OK,
                     QFMsgBoxHandler callbackHandle = {});
    /// Also true inside a callback.
    static bool IsShowingDialog();

    /// "title#text"
    void ShowOkDialogFromExternalRequest(std::string_view message);

protected:
    void Awake() override;
    void Start() override;

private:
    struct QFMsgBoxMessage {
        std::string Title;
        std::string Message;
        QFMsgBoxType MsgType = QFMsgBoxType::OK;
        QFMsgBoxHandler CallBack;
    };

    void Update() override;
    void LateUpdate() override;
    void ShowNextOrClose();
    void ShowMsgDialog(QFMsgBoxMessage message);
    void FinishMsgDialog(QFMsgBoxResponse response);

    std::queue<QFMsgBoxMessage> m_MessageBoxQueue;
    std::optional<QFMsgBoxMessage> m_CurrentMessage;
    bool m_backWentDown = false;
};

}  // namespace tibba
