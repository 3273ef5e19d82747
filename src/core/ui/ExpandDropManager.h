#pragma once

#include "core/Game.h"

namespace tibba {

/// One entry of an ExpandDropManager's list.
class PanelExpand : public Widget {
public:
    static constexpr float COLLAPSED_HEIGHT = 90;
    static constexpr float EXPANDED_HEIGHT = 180;

    Ref<Button> expandButton;
    /// Shown while the entry is collapsed, unless it is fully upgraded.
    Ref<GameObject> disableOnExpandObject;
    /// Changes only when the animation has ended.
    bool isExpanded = false;
    bool isFullyUpgraded = false;
};

/// A list in which opening one entry closes the others.
class ExpandDropManager : public Component {
public:
    Ref<VerticalLayoutGroup> layoutGroup;
    /// The entries among its direct children are added on its first frame.
    std::vector<Ref<PanelExpand>> expandablePanels;
    float expandDuration = 0.2f;

    void OnExpandButtonClick(int index);
    void SetPanel(int panelIndex, bool expand);

protected:
    void Start() override;

private:
    Routine SetPanelState(Ref<PanelExpand> panel, bool expand);
};

}  // namespace tibba
