#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

/// Arranges the active child widgets in order, every frame. Children keep their own size.
class LayoutGroup : public Widget {
public:
    float spacing = 0;
    float padding = 0;

    /// Does it now, rather than late in the frame.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override { Arrange(); }
    std::vector<RectTransform*> ActiveChildren() const;

private:
    void LateUpdate() override { Arrange(); }
};

/// From the top down; children keep their horizontal placement.
class VerticalLayoutGroup : public LayoutGroup {
public:
    /// The group's own height follows its children, as a scroll view's content needs. Otherwise they are centred.
    bool fitsHeight = true;

    void Arrange() override;
};

/// From left to right; children keep their vertical placement.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float alignment = 0.5f;  // 0 packs them to the left, 1 to the right

    void Arrange() override;
};

/// Centred rows of equal cells, from the top down. Children take the cell's size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    int columns = 3;

    void Arrange() override;
};

}  // namespace engine
