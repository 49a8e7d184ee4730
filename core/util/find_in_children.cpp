/*
 * Returns the first match, so a hit from the parent's own lookup hides same-named objects deeper
 * down.
 */
#include "core/util/find_in_children.h"

eng::Transform* FindInChildren::FindInAll(eng::Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  if (eng::Transform* direct = parent->Find(name)) return direct;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (eng::Transform* nested = parent->GetChild(i)->Find(name)) return nested;
  }
  return nullptr;
}
