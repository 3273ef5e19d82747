#pragma once

#include <span>
#include <string>

#include "menus/IPopup.h"

namespace tibba {

/// Lists what the game-services platform holds, for a platform that brings no screens of its own.
class GameServicesPopup : public IPopup {
public:
    struct Row {
        std::string name;
        std::string value;
    };

    Ref<Text> titleText, emptyText;
    Ref<Button> closeButton;
    Ref<Transform> rowContainer;
    /// Has the labels "nameText" and "valueText".
    Template rowTemplate;

    /// Presents the scene's popup.
    static void Show(const std::string& title, std::span<const Row> rows, bool platformAnswered);

protected:
    void Start() override;

private:
    void ShowRows(std::span<const Row> rows) const;
};

}  // namespace tibba
