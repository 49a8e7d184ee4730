/*
 * Prepares a furniture model for screwing: it shows the parts whose stage has been reached, slides
 * them into place and supplies camera views. SetupScrewinData is reached through a registered
 * message and compares each part's drillCount with the shared drill index; activating a part runs
 * WoodenPart::OnEnable, which starts the slide. Child order matters in both the parts' parent and
 * the drill points, since nodes are found by index.
 */
#include "woodshop/screwin/furniture_item.h"

#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "woodshop/screwin/screwin_controller.h"

// ---------------------------------------------------------------- FurnitureItem

void FurnitureItem::Awake() {
  RegisterMethod(kSetupMessage, [this] { SetupScrewinData(); });
}

void FurnitureItem::SetupScrewinData() {
  if (eng::GameObject* parts = woodenParents.Get()) {
    eng::Transform* t = parts->GetTransform();
    // A part with drillCount 4 is hidden at drill index 3 and shown from 4 on. A child without a
    // WoodenPart stays hidden.
    for (int i = 2; i < t->ChildCount(); ++i) {
      eng::GameObject* part = t->GetChild(i)->GetGameObject();
      const WoodenPart* wp = part->GetComponent<WoodenPart>();
      part->SetActive(wp && ScrewinController::currentDrill >= wp->drillCount);
    }
  }
  if (eng::GameObject* extra = extraPart.Get()) extra->SetActive(false);
}

// Gives the position as its result and the field of view through fov, and also stores the position
// in tempPosition. A size outside the table returns the last stored position with a field of view
// of 60.
glm::vec3 FurnitureItem::GetCameraPosition(float& fov) {
  struct View {
    glm::vec3 position;
    float fov;
  };
  auto pick = [&](View v) {
    tempPosition = v.position;
    fov = v.fov;
    return v.position;
  };
  switch (size) {
    case FurnitureSize::Small:
      return pick({{-2.02f, 1.1f, 2.41f}, 23.0f});
    case FurnitureSize::Medium:
      return pick({{-1.986f, 1.3f, 2.41f}, 30.0f});
    case FurnitureSize::Medium_2:
      return pick({{-1.986f, 1.96f, 2.41f}, 30.0f});
    case FurnitureSize::Large:
      return pick({{-1.64f, 1.77f, 1.95f}, 60.0f});
    case FurnitureSize::VeryLarge:
      return pick({{-1.64f, 1.3f, 1.95f}, 100.0f});
    case FurnitureSize::Small_2:
      return pick({{-2.02f, 1.3f, 2.41f}, 23.0f});
    case FurnitureSize::Medium_3:
      return pick({{-1.986f, 1.5f, 2.41f}, 32.0f});
    case FurnitureSize::Large_2:
      return pick({{-1.64f, 0.8f, 1.95f}, 60.0f});
    case FurnitureSize::Large_3:
      return pick({{-1.64f, 1.2f, 1.95f}, 60.0f});
  }
  fov = 60.0f;
  return tempPosition;
}

// ---------------------------------------------------------------- WoodenPart

glm::vec3 WoodenPart::StartFor(Direction d, const glm::vec3& current) {
  const float s = kSlideDistance;
  switch (d) {
    case Direction::X:
      return {s, 0, 0};
    case Direction::Y:
      return {0, s, 0};
    case Direction::Z:
      return {0, 0, s};
    case Direction::mX:
      return {-s, 0, 0};
    case Direction::mY:
      return {0, -s, 0};
    case Direction::mZ:
      return {0, 0, -s};
    case Direction::None:
      break;
  }
  // Direction None keeps the given position, so such a part slides from its own startPosition.
  return current;
}

// A part with direction mY starts at (0, -5, 0) and reaches its origin in 0.6 s. Any running tween
// is killed first so that two do not pull on the same transform.
void WoodenPart::OnEnable() {
  startPosition = StartFor(_direction, startPosition);
  eng::Transform* t = GetTransform();
  eng::Tweens::Kill(t);
  t->SetLocalPosition(startPosition);
  eng::Tweens::MoveLocal(t, glm::vec3(0.0f), kSlideSeconds).SetEase(eng::Ease::OutQuad);
}

// ---------------------------------------------------------------- DrillPoint

eng::Transform* DrillPoint::GetCameraTranform() {
  eng::Transform* t = GetTransform();
  // The highest index used below is 5, so six children are required before any lookup.
  if (t->ChildCount() < kMinChildren) {
    eng::Log::Error("Drill point {0} has {1} children; its camera views are missing", GetName(),
                    t->ChildCount());
    return nullptr;
  }
  eng::Transform* view = nullptr;
  switch (_place) {
    case DrillPointDirection::RIGHT:
      // RIGHT shares child 3 with BACK, and LEFT shares child 2 with FRONT. RIGHT and LEFT
      // overwrite the view's authored position, while FRONT and BACK use it as it stands.
      view = t->GetChild(3);
      view->SetLocalPosition(kRightViewPosition);
      break;
    case DrillPointDirection::LEFT:
      view = t->GetChild(2);
      view->SetLocalPosition(kLeftViewPosition);
      view->SetLocalEulerAngles(kLeftViewEuler);
      break;
    case DrillPointDirection::UP:
      view = t->GetChild(4);
      break;
    case DrillPointDirection::DOWN:
      view = t->GetChild(5);
      view->SetLocalEulerAngles(kDownViewEuler);
      break;
    case DrillPointDirection::FRONT:
      view = t->GetChild(2);
      break;
    case DrillPointDirection::BACK:
      view = t->GetChild(3);
      break;
  }
  if (!view) eng::Log::Error("Drill point {0} has no view for its side", GetName());
  return view;
}
