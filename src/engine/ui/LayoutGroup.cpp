/*
 * Positions the active child widgets by rewriting their placements. The vertical and horizontal
 * groups first add up the children's lengths, then walk along them from one edge; the grid works
 * out each cell from the child's index. This runs on enabling and again in each LateUpdate, so
 * children that change size or are switched off are followed without any notice.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

// The values double as indices into a Vec2.
enum Axis { X, Y };

/// Hangs the child from `anchor` on one axis, with its lower edge `offset` from there.
void PlaceAlong(RectTransform& child, Axis axis, float anchor, float offset) {
    Placement placement = child.GetPlacement();
    // The present size is written down because equal anchors end any stretching with the parent.
    // The position is that of the pivot: a child 40 high with its pivot at 0.5 and an offset of
    // -40 lands at -20.
    placement.sizeDelta[axis] = child.Size()[axis];
    placement.anchorMin[axis] = placement.anchorMax[axis] = anchor;
    placement.position[axis] = offset + placement.sizeDelta[axis] * placement.pivot[axis];
    // Groups arrange every frame, so an unchanged placement is not set again.
    if (placement != child.GetPlacement()) child.SetPlacement(placement);
}

float TotalLength(const std::vector<RectTransform*>& children, Axis axis, float spacing) {
    // Starts one gap short, as there are fewer gaps than children: three of 40 with a spacing of
    // 10 make 140.
    float length = children.empty() ? 0 : -spacing;
    for (const RectTransform* child : children) length += child->Size()[axis] + spacing;
    return length;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    for (const Transform* child : transform().Children()) {
        const GameObject& object = child->gameObject();
        if (object.IsActive() && object.IsWidget()) children.push_back(&object.rectTransform());
    }
    return children;
}

void VerticalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = ActiveChildren();
    const float length = TotalLength(children, Y, spacing);
    if (fitsHeight) rectTransform().SetSizeDelta({rectTransform().SizeDelta().x, length + 2 * padding});
    // Measured from the group's top edge, so it has to follow the resizing. A fitted group that is
    // not stretched by its anchors gets -padding. One with a fixed height of 300 and a length of
    // 140 gets -80, which centres the children.
    float top = (length - rectTransform().Size().y) / 2;
    for (RectTransform* child : children) {
        PlaceAlong(*child, Y, 1, top - child->Size().y);
        top -= child->Size().y + spacing;
    }
}

void HorizontalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = ActiveChildren();
    // Alignment shares out the spare width: 300 wide with a padding of 10 and a length of 140
    // leaves 140, so 0.5 starts at 80.
    float left = padding + (rectTransform().Size().x - 2 * padding - TotalLength(children, X, spacing)) * alignment;
    for (RectTransform* child : children) {
        PlaceAlong(*child, X, 0, left);
        left += child->Size().x + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        // `columns` must be at least 1, as it is a divisor.
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // A short last row is centred by its own count: with five children in three columns, the
        // last two get -0.5 and 0.5.
        const Vec2 cell(i % columns - (inRow - 1) / 2.0, -row);
        // Replaces the whole placement, so nothing that was set on the child's own remains.
        children[i]->SetPlacement({.anchorMin = {0.5f, 1},
                                   .anchorMax = {0.5f, 1},
                                   .position = cell * (cellSize + spacing) - Vec2(0, padding + cellSize.y / 2),
                                   .sizeDelta = cellSize});
    }
}

}  // namespace engine
