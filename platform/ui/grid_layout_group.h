#pragma once
// Children in cells of one size, filled along the start axis from the start corner.
//   constraint Flexible           as many columns (rows, for a vertical start axis) as fit
//   constraint FixedColumnCount   constraintCount columns
//   constraint FixedRowCount      constraintCount rows
#include "platform/ui/layout_group.h"

namespace eng {

class GridLayoutGroup final : public LayoutGroup {
  DW_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  glm::vec2 GetPreferredSize() const override;
  void ArrangeChildren() override;

 private:
  // Columns and rows for n children in the current rectangle.
  glm::ivec2 Cells(int n) const;
};

}  // namespace eng
