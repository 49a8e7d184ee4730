#pragma once
// Layout groups arrange their children's rectangles; a disabled group leaves them where they are.
//   VerticalLayoutGroup / HorizontalLayoutGroup   one column / one row, with spacing
//   GridLayoutGroup (grid_layout_group.h)          cells of one size
// The children arranged are the active ones with a RectTransform and no LayoutElement that
// ignores layout, in sibling order. An arranged child is pinned to the group's upper-left corner
// (its anchors are set there) and given its place and, where the group controls it, its size.
//
// Along each axis a child's size is, in this order: its LayoutElement's preferred size, the
// preferred size of its own enabled layout group, or its current size. With childControl* the
// group sets that size (stretched to the group when childForceExpand* on the cross axis, and
// sharing the group's spare room on the main axis); without it the child keeps its size and
// childForceExpand* only spreads the slots. childAlignment places the block in the group.
// The layout pass runs every frame before drawing and before pointer events, so content changes
// show in the same frame without any explicit rebuild.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace eng {

class RectTransform;

struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  std::vector<RectTransform*> LayoutChildren() const;
  // The size the group needs for its children (padding included).
  virtual glm::vec2 GetPreferredSize() const = 0;
  // Places the children in the group's current rectangle.
  virtual void ArrangeChildren() = 0;

  // A child's size along an axis (0 x, 1 y) as described above; `controlled` says whether the
  // group sets it (otherwise the current size is the answer).
  static float ChildSize(const RectTransform* child, int axis, bool controlled);
  // Alignment as fractions: x from the left, y from the top.
  static glm::vec2 AlignmentFactors(TextAnchor a);
  // Pins `child` to the parent's upper-left corner with its rectangle at `offset` from that
  // corner (x right, y down) and of `size`.
  static void PlaceChild(RectTransform* child, glm::vec2 offset, glm::vec2 size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

 protected:
  glm::vec2 PreferredFor(int mainAxis) const;
  void ArrangeFor(int mainAxis);
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  DW_COMPONENT(VerticalLayoutGroup)

 public:
  glm::vec2 GetPreferredSize() const override { return PreferredFor(1); }
  void ArrangeChildren() override { ArrangeFor(1); }
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  DW_COMPONENT(HorizontalLayoutGroup)

 public:
  glm::vec2 GetPreferredSize() const override { return PreferredFor(0); }
  void ArrangeChildren() override { ArrangeFor(0); }
};

}  // namespace eng
