#pragma once
// Places a lathe step model's markers, as its author does once per piece; the step itself never calls
// it. With the stock (a mesh collider tagged "Cylinder") around the finished piece (a mesh collider
// tagged "Original") and one ray origin per ring beside them:
//
//   editor->CreateSectionAndGameOverPoint();   // the two marker groups, first under the model
//   editor->SetSectionCompletePosition();      // one target marker per origin, 0.032 apart along y
//   editor->SetGameOverOints();                // one over-cut marker per origin
//   editor->FindHitPoint();                    // sizes every marker from the cut depth at its ring
//
// FindHitPoint casts two rays toward -x per origin: A on the stock, B on the piece (the stock's
// collider off). The depth d = |B.x - A.x| gives s = 1 - 4 d: a stock of radius 0.25 cut down to the
// piece's radius r leaves s = r / 0.25. A section marker is (0.5 s, 0.01, 0.5 s), an over-cut marker
// half as wide, so it lies inside the piece's outline and only a cut past it reaches it.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class LatheEditor : public eng::Component {
  DW_COMPONENT(LatheEditor)

 public:
  static constexpr const char* kSectionGroupName = "SectionCompleteCollider";
  static constexpr const char* kGameOverGroupName = "GameOverCollider";
  static constexpr const char* kCylinderTag = "Cylinder";
  static constexpr const char* kOriginalTag = "Original";
  static constexpr float kMarkerSpacing = 0.032f;

  eng::Ref<eng::GameObject> model;
  eng::Ref<eng::GameObject> cylinder;
  eng::Ref<eng::Transform> originList;
  eng::Ref<eng::Transform> sectionCompletePoints;
  eng::Ref<eng::Transform> gameOverPoints;

  void CreateSectionAndGameOverPoint();
  void SetSectionCompletePosition();
  void SetGameOverOints();
  void FindHitPoint();
  // Sizing is FindHitPoint's; kept for the authoring menu.
  void FindScale() {}

  // The marker sizes for a scale s.
  static void SetSectionScale(eng::Transform& marker, float s);
  static void SetGameOverScale(eng::Transform& marker, float s);

 private:
  // One marker per origin under `group`; true makes target markers, false over-cut ones.
  void PlaceMarkers(eng::Transform* group, bool sections);
  void SetMarkerCollidersEnabled(bool enabled);
  int OriginCount() const;
};
