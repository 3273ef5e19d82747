/*
 * Fills and presents the popup that achievements and leaderboards share. Show needs a
 * GameServicesPopup in the scene, and sets its texts and rows before presenting it.
 */
#include "services/GameServicesPopup.h"

namespace tibba {

void GameServicesPopup::Start() {
    IPopup::Start();
    closeButton->onClick.Add(this, &GameServicesPopup::Dismiss);
}

void GameServicesPopup::Show(const std::string& title, std::span<const Row> rows, bool platformAnswered) {
    const Ref<GameServicesPopup> popup = FindComponent<GameServicesPopup>();
    popup->titleText->SetText(title);
    popup->emptyText->SetText(platformAnswered ? "Nothing here yet. Go for a run!" : "Not available right now.");
    // The message appears only when there are no rows, whether or not the platform answered.
    popup->emptyText->SetActive(rows.empty());
    popup->ShowRows(rows);
    popup->Present(true);
}

void GameServicesPopup::ShowRows(std::span<const Row> rows) const {
    // Removes the rows of the last showing, or the new ones would be added to them.
    for (const Transform* old : rowContainer->Children()) Destroy(old->gameObject());
    for (const Row& row : rows) {
        const GameObject& object = rowTemplate.Instantiate(rowContainer.Get());
        object.Find("nameText")->GetComponent<Text>()->SetText(row.name);
        object.Find("valueText")->GetComponent<Text>()->SetText(row.value);
    }
}

}  // namespace tibba
