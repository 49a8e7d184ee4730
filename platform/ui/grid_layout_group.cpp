/*
 * Places children in a grid of equal cells. Cells works out columns and rows from the constraint
 * or from what fits the current rectangle; GetPreferredSize turns them into a size and
 * ArrangeChildren into positions, so both follow the same grid.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace eng {

glm::ivec2 GridLayoutGroup::Cells(int n) const {
  n = std::max(n, 1);
  const int count = std::max(constraintCount, 1);
  // Rounds up: 7 children in 3 columns need (7 + 3 - 1) / 3 = 3 rows.
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return {count, ceilDiv(n, count)};
    case Constraint::FixedRowCount:
      return {ceilDiv(n, count), count};
    case Constraint::Flexible:
      break;
  }
  const glm::vec2 size = GetGameObject()->GetComponent<RectTransform>()->GetSize();
  const glm::vec2 inner = size - glm::vec2(padding.Horizontal(), padding.Vertical());
  auto fit = [](float room, float cell, float gap) {
    const float step = cell + gap;
    // The last cell has no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just
    // fits.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / step))) : 1;
  };
  if (startAxis == Axis::Horizontal) {
    const int cols = fit(inner.x, cellSize.x, spacing.x);
    return {cols, ceilDiv(n, cols)};
  }
  const int rows = fit(inner.y, cellSize.y, spacing.y);
  return {ceilDiv(n, rows), rows};
}

glm::vec2 GridLayoutGroup::GetPreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  const glm::ivec2 cells = Cells(n);
  auto extent = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.0f; };
  // Without children the height is padding alone, while the width still covers the columns.
  return glm::vec2(extent(cells.x, cellSize.x, spacing.x) + padding.Horizontal(),
                   extent(n > 0 ? cells.y : 0, cellSize.y, spacing.y) + padding.Vertical());
}

void GridLayoutGroup::ArrangeChildren() {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 cells = Cells(n);
  const bool horizontal = startAxis == Axis::Horizontal;
  const int perMain = horizontal ? cells.x : cells.y;
  // Counts only occupied cells, so 2 children in a grid of 4 columns are aligned as a block 2
  // wide.
  const int usedX = horizontal ? std::min(cells.x, n) : (n + perMain - 1) / perMain;
  const int usedY = horizontal ? (n + perMain - 1) / perMain : std::min(cells.y, n);

  const glm::vec2 size = GetGameObject()->GetComponent<RectTransform>()->GetSize();
  const glm::vec2 inner = size - glm::vec2(padding.Horizontal(), padding.Vertical());
  const glm::vec2 required(usedX * cellSize.x + (usedX - 1) * spacing.x,
                           usedY * cellSize.y + (usedY - 1) * spacing.y);
  // The leftover room is negative when the cells overflow, and the block then shifts the other
  // way.
  const glm::vec2 start =
      glm::vec2(padding.left, padding.top) + (inner - required) * AlignmentFactors(childAlignment);
  const int corner = static_cast<int>(startCorner);

  for (int i = 0; i < n; ++i) {
    int x = horizontal ? i % perMain : i / perMain;
    int y = horizontal ? i / perMain : i % perMain;
    // Mirrors within the used cells: with 3 used columns, x = 0 becomes 2.
    if (corner % 2 == 1) x = usedX - 1 - x;
    if (corner / 2 == 1) y = usedY - 1 - y;
    PlaceChild(children[static_cast<std::size_t>(i)], start + glm::vec2(x, y) * (cellSize + spacing),
               cellSize);
  }
}

}  // namespace eng
