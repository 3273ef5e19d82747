/*
 * Animates a list's entries between two heights, opening one and closing the others. Start gathers
 * the entries and ties each button to its index; a click then runs SetPanelState, which resizes
 * the entry frame by frame through Tween.
 */
#include "core/ui/ExpandDropManager.h"

#include "core/motion/Tween.h"

namespace tibba {

void ExpandDropManager::Start() {
    for (const Transform* child : transform().Children()) {
        if (auto* panel = child->gameObject().GetComponent<PanelExpand>()) expandablePanels.emplace_back(panel);
    }
    // The handlers keep the index, so the order of expandablePanels must stay as it is from here
    // on.
    for (int index = 0; index < std::ssize(expandablePanels); ++index) {
        expandablePanels[index]->expandButton->onClick.Add(this, [this, index] { OnExpandButtonClick(index); });
    }
}

void ExpandDropManager::OnExpandButtonClick(int index) {
    if (expandablePanels.at(index)->isExpanded) return SetPanel(index, false);
    for (int other = 0; other < std::ssize(expandablePanels); ++other) {
        if (other == index || expandablePanels[other]->isExpanded) SetPanel(other, other == index);
    }
}

void ExpandDropManager::SetPanel(int panelIndex, bool expand) {
    StartRoutine(SetPanelState(expandablePanels.at(panelIndex), expand));
}

Routine ExpandDropManager::SetPanelState(Ref<PanelExpand> panel, bool expand) {
    if (!panel->isFullyUpgraded) panel->disableOnExpandObject->SetActive(!expand);
    const auto resize = [this, panel, expand](float t) {
        RectTransform& rect = panel->rectTransform();
        // Closing runs the same path backwards: at t = 0.25, opening gives 112.5 and closing
        // 157.5.
        const float height = Lerp(PanelExpand::COLLAPSED_HEIGHT, PanelExpand::EXPANDED_HEIGHT, expand ? t : 1 - t);
        rect.SetSizeDelta({rect.SizeDelta().x, height});
        layoutGroup->Arrange();
    };
    co_await Tween(expandDuration, resize);
    panel->isExpanded = expand;
}

}  // namespace tibba
