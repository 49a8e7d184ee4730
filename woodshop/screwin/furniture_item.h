#pragma once
// The parts of a furniture model the screw-in step works on. The model's root carries
// FurnitureItem: its parts (the first two are the base, in place from the start; later ones appear
// at their stage), its drill points in screwing order, an optional extra part that drops in last,
// and its size (which picks the finishing view). Each part sits at its local origin when in place.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/catalog/wood_enums.h"

class FurnitureItem : public eng::Component {
  DW_COMPONENT(FurnitureItem)

 public:
  static constexpr const char* kSetupMessage = "SetupScrewinData";

  eng::Ref<eng::GameObject> woodenParents;
  eng::Ref<eng::GameObject> drillPoints;
  eng::Ref<eng::GameObject> extraPart;
  FurnitureSize size = FurnitureSize::Small;
  glm::vec3 tempPosition{0.0f};

  // Shows the parts of the stages reached (from index 2 on) and hides the extra part.
  void SetupScrewinData();
  // The finishing camera position and field of view for `size`.
  glm::vec3 GetCameraPosition(float& fov);

  void Awake() override;
};

// A part of the piece; each time it is shown it slides 5 units in from its side to its place.
class WoodenPart : public eng::Component {
  DW_COMPONENT(WoodenPart)

 public:
  static constexpr float kSlideDistance = 5.0f;
  static constexpr float kSlideSeconds = 0.6f;

  int drillCount = 0;
  Direction _direction = Direction::None;
  glm::vec3 startPosition{0.0f};
  WoodenPlacetype comingFrom = WoodenPlacetype::RIGHT;

  // The slide's start for a direction; `current` for None.
  static glm::vec3 StartFor(Direction d, const glm::vec3& current);

  void OnEnable() override;
};

// A screw position. Its local +x points into the wood. Children 2 to 5 are the camera views; the
// side the screw goes in from picks one.
class DrillPoint : public eng::Component {
  DW_COMPONENT(DrillPoint)

 public:
  static constexpr int kMinChildren = 6;
  // Where a side moves its view before use (local to the drill point), and the angle it gives it.
  static constexpr glm::vec3 kRightViewPosition{-1.24f, 0.4979f, -1.0233f};
  static constexpr glm::vec3 kLeftViewPosition{-1.02f, 0.45f, 1.0f};
  static constexpr glm::vec3 kLeftViewEuler{17.0f, 137.0f, 0.0f};
  static constexpr glm::vec3 kDownViewEuler{48.0f, 155.0f, 75.0f};
  DrillPointDirection _place = DrillPointDirection::RIGHT;

  // The view node (placed first where the side needs it); nullptr, logged, for a drill point
  // without its views or with a side outside the table.
  eng::Transform* GetCameraTranform();
};
