/*
 * Stores a goal height per wall in `values`, and LateUpdate eases each wall's local y towards it.
 * SetDataInstant stores the same goals and also places the walls at once, so the easing does not
 * pull them back. The floor component holds no heights and only picks a target by value.
 */
#include "house/views/wall_animation.h"

#include "platform/render/math_util.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace {

eng::Transform* At(const std::vector<eng::Ref<eng::Transform>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

glm::vec3 PositionOf(eng::Transform* t) { return t ? t->GetPosition() : glm::vec3(0.0f); }

}  // namespace

void WallAnimation::Awake() { values.assign(walls.size(), 0.0f); }

void WallAnimation::SetData(float value) {
  // Walls added since the last call start with a goal of 0; existing goals are kept.
  values.resize(walls.size(), 0.0f);
  for (std::size_t k = 0; k < values.size() && k < 4; ++k) {
    const float from = static_cast<float>(k) / 4.0f;
    const float to = static_cast<float>(k + 1) / 4.0f;
    // At value 0.375 the first wall is at maxY, the second halfway up from minY, and the third and
    // fourth still at minY.
    values[k] = eng::Lerp(minY, maxY, eng::InverseLerp(from, to, value));
  }
}

void WallAnimation::SetDataInstant(float value) {
  SetData(value);
  for (std::size_t i = 0; i < walls.size() && i < values.size(); ++i) {
    if (!walls[i]) continue;
    glm::vec3 p = walls[i]->GetLocalPosition();
    p.y = values[i];
    walls[i]->SetLocalPosition(p);
  }
}

void WallAnimation::LateUpdate() {
  // A 0.02 s frame gives 0.06, so each wall covers 6% of its remaining distance.
  const float t = eng::Time::DeltaTime() * 3.0f;
  values.resize(walls.size(), 0.0f);
  for (std::size_t i = 0; i < walls.size() && i < values.size(); ++i) {
    if (!walls[i]) continue;
    glm::vec3 p = walls[i]->GetLocalPosition();
    p.y = eng::Lerp(p.y, values[i], t);
    walls[i]->SetLocalPosition(p);
  }
}

eng::Transform* WallAnimation::GetElementTransform(float value) {
  // A border value belongs to the next wall: 0.25 already gives the second. A list too short for
  // the chosen wall gives nullptr.
  if (value < 0.25f) return At(walls, 0);
  if (value < 0.5f) return At(walls, 1);
  if (value < 0.75f) return At(walls, 2);
  return At(walls, 3);
}

glm::vec3 WallAnimation::GetElementPosition(float value) { return PositionOf(GetElementTransform(value)); }

eng::Transform* FloorlAnimation::GetElementTransform(float value) {
  return value < 0.5f ? At(targets, 0) : At(targets, 1);
}

glm::vec3 FloorlAnimation::GetElementPosition(float value) { return PositionOf(GetElementTransform(value)); }
