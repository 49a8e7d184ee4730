/*
 * Moves this object back and forth between two points on a circle node and turns the circle after
 * each return. StartMoving launches the Move routine, which places the points for the chosen axis
 * and then alternates one-second legs until StopMoving. GetTime turns the current position into a
 * time along the leg.
 */
#include "woodshop/screwin/movement_test.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/game_object.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "woodshop/host/game_abstract_handler.h"

// Without the host instance nothing is looked up, and Move's loop does not run while the points
// are unset.
void MovementTest::Start() {
  if (!GameAbstractHandler::instance) return;
  circleDistance = 0.03f;
  eng::GameObject* c = eng::GameObject::Find(kCircleName);
  circle = c ? c->GetTransform() : nullptr;
  point1 = c ? c->GetTransform()->Find("1") : nullptr;
  point2 = c ? c->GetTransform()->Find("2") : nullptr;
}

void MovementTest::SetRotationDirection(RotateAxis axis) {
  XrotaAxis = axis == RotateAxis::X;
  YrotaAxis = axis == RotateAxis::Y;
  ZrotaAxis = axis == RotateAxis::Z;
  // Turning about x or z swings an up-down pair; turning about y swings a left-right pair.
  const glm::vec3 along = axis == RotateAxis::Y ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  if (eng::Transform* p = point1.Get()) p->SetLocalPosition(along * circleDistance);
  if (eng::Transform* p = point2.Get()) p->SetLocalPosition(-along * circleDistance);
}

// The earlier routine is stopped first, so two never move the object at once.
void MovementTest::StartMoving(RotateAxis dire) {
  StopMoving();
  GetTransform()->SetPosition(glm::vec3(0.0f));
  moving_ = StartCoroutine(Move(dire));
}

// Stopping the routine itself matters during the start delay, when canMove is not yet true.
void MovementTest::StopMoving() {
  if (moving_) StopCoroutine(moving_);
  moving_ = {};
  canMove = false;
}

// Measures from point1, whichever way the object is going: a quarter of the span gives 0.25 with a
// totaltime of 1. Coinciding points give 0.
float MovementTest::GetTime() {
  if (!point1 || !point2) return 0.0f;
  const float span = glm::distance(point2->GetPosition(), point1->GetPosition());
  lengthPercentage =
      span > 0.0f ? glm::distance(GetTransform()->GetPosition(), point1->GetPosition()) / span : 0.0f;
  return lengthPercentage * totaltime;
}

void MovementTest::TurnCircle() {
  eng::Transform* c = circle.Get();
  if (!c) return;
  // A standstill never comes twice in a row.
  const bool standStill = eng::Random::Range(1, 100) >= 50 && !lastTurnWasZero_;
  const int angle = standStill ? 0 : eng::Random::Range(kMinTurn, kMaxTurnExclusive);
  // Taken from the angle itself, so a random turn that comes out as 0 also counts as a standstill.
  lastTurnWasZero_ = angle == 0;
  const float a = static_cast<float>(angle);
  c->Rotate(glm::vec3(XrotaAxis ? a : 0.0f, YrotaAxis ? a : 0.0f, ZrotaAxis ? a : 0.0f));
}

eng::Routine MovementTest::Move(RotateAxis dire) {
  co_await eng::WaitForSeconds(kStartDelay);
  SetRotationDirection(dire);
  totaltime = 1.0f;
  canMove = true;
  // Legs alternate: out to point2, back to point1, then the circle turns.
  for (int leg = 0; canMove && point1 && point2; ++leg) {
    // Each leg starts from where the object really is, so the first one leaves from the origin
    // without a jump.
    const glm::vec3 from = GetTransform()->GetPosition();
    const eng::Ref<eng::Transform> to = leg % 2 == 0 ? point2 : point1;
    for (float t = 0.0f; t < totaltime;) {
      t += eng::Time::DeltaTime();
      if (!canMove || !to) co_return;
      // The target is read anew each frame, and the cap at 1 makes the last step land exactly on
      // it.
      GetTransform()->SetPosition(glm::mix(from, to->GetPosition(), std::min(1.0f, t / totaltime)));
      co_await eng::NextFrame();
    }
    if (leg % 2 == 1) TurnCircle();
  }
}
