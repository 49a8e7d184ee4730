/*
 * Collects a group's children, measures them and places them. Rows and columns share one
 * implementation: `main` is the index of the axis they run along (0 x, 1 y) and `cross` the other,
 * used as subscripts into vectors and flag arrays. PreferredFor and ArrangeFor measure through
 * ChildSize, which can descend into nested groups. ArrangeFor works from the upper-left corner
 * with y down, and PlaceChild turns that into anchored positions with y up.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace eng {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : GetGameObject()->Children()) {
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = child->GetComponent<LayoutElement>(); le && le->IsEnabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

float LayoutGroup::ChildSize(const RectTransform* child, int axis, bool controlled) {
  if (controlled) {
    const GameObject* o = child->GetGameObject();
    if (auto* le = o->GetComponent<LayoutElement>(); le && le->IsEnabled()) {
      // A preferred size of 0 counts as set; a negative one falls through to a nested group, then
      // to the current size.
      const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
      if (p >= 0.0f) return p;
    }
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->IsEnabled()) return g->GetPreferredSize()[axis];
  }
  return child->GetSize()[axis];
}

glm::vec2 LayoutGroup::AlignmentFactors(TextAnchor a) {
  // Needs the enumerators row by row, three to a row: value 5 gives x = 2 * 0.5 = 1 and, by
  // integer division, y = 1 * 0.5 = 0.5.
  const int i = static_cast<int>(a);
  return glm::vec2((i % 3) * 0.5f, (i / 3) * 0.5f);
}

void LayoutGroup::PlaceChild(RectTransform* child, glm::vec2 offset, glm::vec2 size) {
  const glm::vec2 pivot = child->GetPivot();
  // The position is that of the pivot, negative going down. Offset (10, 20), size (100, 40) and a
  // centred pivot give (60, -40).
  const glm::vec2 pos(offset.x + size.x * pivot.x, -(offset.y + size.y * (1.0f - pivot.y)));
  child->Set(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), pivot, pos, size);
}

// ---------------------------------------------------------------- rows and columns

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredFor(int main) const {
  const int cross = 1 - main;
  const bool control[2] = {childControlWidth, childControlHeight};
  const auto children = LayoutChildren();
  float along = 0.0f, across = 0.0f;
  for (const RectTransform* c : children) {
    along += ChildSize(c, main, control[main]);
    across = std::max(across, ChildSize(c, cross, control[cross]));
  }
  // Without the check an empty list would wrap size() - 1 to a huge unsigned number.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  glm::vec2 out;
  out[main] = along;
  out[cross] = across;
  return out + glm::vec2(padding.Horizontal(), padding.Vertical());
}

void HorizontalOrVerticalLayoutGroup::ArrangeFor(int main) {
  const int cross = 1 - main;
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  auto children = LayoutChildren();
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  const glm::vec2 size = GetGameObject()->GetComponent<RectTransform>()->GetSize();
  const glm::vec2 inner = size - glm::vec2(padding.Horizontal(), padding.Vertical());
  const glm::vec2 start(padding.left, padding.top);  // from the upper-left corner, y down
  const glm::vec2 align = AlignmentFactors(childAlignment);

  std::vector<glm::vec2> sizes;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* c : children) {
    glm::vec2 s;
    s[main] = ChildSize(c, main, control[main]);
    s[cross] = control[cross] && expand[cross] ? inner[cross] : ChildSize(c, cross, control[cross]);
    sizes.push_back(s);
    total += s[main];
  }
  // Spare room on the main axis: shared out when expanding, else the block is aligned.
  const float spare = inner[main] - total;
  float extra = 0.0f, pos = start[main];
  // With 300 inside and two children of 100 spaced by 20, spare is 80 and extra 40, so the second
  // slot starts 160 after the first. Negative spare is never shared out: the block overflows
  // according to its alignment, evenly on both sides when centred.
  if (expand[main] && spare > 0.0f) {
    extra = spare / static_cast<float>(children.size());
  } else {
    pos += spare * align[main];
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    glm::vec2 s = sizes[i];
    const float slot = s[main] + extra;
    glm::vec2 offset;
    if (control[main]) {
      s[main] = slot;
      offset[main] = pos;
    } else {
      // The child keeps its size and is aligned within its wider slot.
      offset[main] = pos + (slot - s[main]) * align[main];
    }
    offset[cross] = start[cross] + (inner[cross] - s[cross]) * align[cross];
    PlaceChild(children[i], offset, s);
    pos += slot + spacing;
  }
}

}  // namespace eng
