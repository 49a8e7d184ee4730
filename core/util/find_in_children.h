#pragma once
// A child search two levels deep: the parent's own lookup (a direct child's name, or a path), then
// the same lookup under each direct child in order.
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

class FindInChildren {
 public:
  static eng::Transform* FindInAll(eng::Transform* parent, std::string_view name);

  template <class T>
  static T* FindInAll(eng::Transform* parent, std::string_view name) {
    eng::Transform* found = FindInAll(parent, name);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
  }
};
