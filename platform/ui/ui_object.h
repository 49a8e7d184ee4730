#pragma once
// Builders for UI trees in code: an object with a RectTransform, placed under a parent.
#include <glm/vec2.hpp>

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace eng {

// A UI object under `parent` (nullptr: a root). Anchors and pivot at the centre, 100 x 100.
inline RectTransform* CreateUiObject(std::string name, Transform* parent = nullptr) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  return RectTransform::Of(o);
}

// A root object with a Canvas (and its RectTransform) of the given sorting order, scaled from the
// 1080 x 1920 reference so that the whole reference area stays on screen (ScreenMatchMode::Expand).
GameObject* CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);

// Stretches `rt` over its parent, inset by `inset` on every side.
inline void StretchToParent(RectTransform* rt, float inset = 0.0f) {
  rt->Set(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(-2.0f * inset));
}

}  // namespace eng
