#pragma once
// A moving-target mode for a screw-in piece: the piece shuttles between two points on a "Circle"
// object, which turns by a random angle after every round trip. The step never starts it; the
// screw-in finish stops it and the varnish step removes it.
//
//   test->StartMoving(RotateAxis::Y);   // after 1 s: to point2 and back to point1, over and over
//   test->StopMoving();
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/catalog/wood_enums.h"

class MovementTest : public eng::Component {
  DW_COMPONENT(MovementTest)

 public:
  static constexpr const char* kCircleName = "Circle";
  static constexpr float kStartDelay = 1.0f;
  static constexpr int kMinTurn = 50;
  static constexpr int kMaxTurnExclusive = 90;

  float circleDistance = 0.03f;
  bool XrotaAxis = false;
  bool YrotaAxis = false;
  bool ZrotaAxis = false;
  eng::Ref<eng::Transform> point1, point2, circle;
  float totaltime = 1.0f;
  bool canMove = false;
  float lengthPercentage = 0.0f;

  // Only in the wood shop: the circle and its points "1" and "2".
  void Start() override;
  // Flags one axis and puts the two points circleDistance either side of the circle's centre.
  void SetRotationDirection(RotateAxis axis);
  void StartMoving(RotateAxis dire);
  void StopMoving();
  // How far along point1 -> point2 the piece stands, in seconds of a leg.
  float GetTime();

 private:
  eng::Routine Move(RotateAxis dire);
  void TurnCircle();

  eng::RoutineHandle moving_;
  bool lastTurnWasZero_ = false;
};
