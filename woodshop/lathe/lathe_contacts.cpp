/*
 * Turns contact between the tool's tip and the lathe's triggers into cutting, section counting and
 * push-back. Pairing is by sibling index: the ring, ring trigger and target marker at one index
 * belong together, so the three groups must keep the same order. Cutting also raises the shared
 * LatheController::isLathing flag, which the controller reads for the dust and the tutorial.
 */
#include "woodshop/lathe/lathe_contacts.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "woodshop/activity/haptic_touch_manager.h"
#include "woodshop/lathe/lathe_controller.h"

namespace {

bool IsTip(const eng::Collider* other) {
  return other && other->GetGameObject() && other->GetGameObject()->CompareTag(kLathePointTag);
}

}  // namespace

LatheController* FindLatheController(const eng::Component& from) {
  eng::Transform* root = from.GetTransform()->GetRoot();
  return root ? root->GetGameObject()->GetComponentInChildren<LatheController>(true) : nullptr;
}

// ------------------------------------------------------------------ rings

void SegmentCollider::OnEnable() {
  speed = 0.8f;
  // An unset pot falls back to the box's grandparent, the stock's root, whose "LatheCylinder"
  // child then holds the rings; a pot that is already the ring group is used as it is.
  if (!pot) pot = GetTransform()->GetParent() ? GetTransform()->GetParent()->GetParent() : nullptr;
  if (eng::Transform* p = pot.Get()) {
    if (eng::Transform* rings = p->Find(LatheController::kRingsName)) p = rings;
    const int i = GetTransform()->GetSiblingIndex();
    segment = i < p->ChildCount() ? p->GetChild(i) : nullptr;
  }
}

void SegmentCollider::OnTriggerStay(eng::Collider* other) {
  if (!IsTip(other)) return;
  LatheController::isLathing = true;
  eng::Transform* ring = segment.Get();
  if (!ring || ring->GetLocalScale().z <= 0.0f) return;
  HapticTouchManager::MediumHapticTouch();
  const float dt = eng::Time::FixedDeltaTime();
  // Clamped at zero: a ring cut past its axis would otherwise turn inside out.
  glm::vec3 s = ring->GetLocalScale();
  s.y = std::max(0.0f, s.y - speed * dt);
  s.z = std::max(0.0f, s.z - speed * dt);
  ring->SetLocalScale(s);
  eng::Transform* box = GetTransform();
  glm::vec3 c = box->GetLocalScale();
  // The box is as wide as the ring's diameter, 2 x 0.25, so its scale is half the ring's and
  // shrinks at half the rate: a cut from 0.9 to 0.8 takes the box from 0.45 to 0.40.
  c.x = std::max(0.0f, c.x - 0.5f * speed * dt);
  c.z = std::max(0.0f, c.z - 0.5f * speed * dt);
  box->SetLocalScale(c);
}

void SegmentCollider::OnTriggerExit(eng::Collider* other) {
  if (IsTip(other)) LatheController::isLathing = false;
}

// ------------------------------------------------------------------ markers

void SectionComplete::OnEnable() {
  isDone = false;
  cylinderSegmentCollider = nullptr;
  eng::Transform* root = GetTransform()->GetRoot();
  eng::Transform* boxes = root ? root->Find(LatheController::kRingCollidersPath) : nullptr;
  const int i = GetTransform()->GetSiblingIndex();
  if (boxes && i < boxes->ChildCount()) cylinderSegmentCollider = boxes->GetChild(i);
}

void SectionComplete::OnTriggerEnter(eng::Collider* other) {
  if (!IsTip(other) || isDone) return;
  eng::Transform* box = cylinderSegmentCollider.Get();
  // A marker of z 0.4 counts while the box's z is 0.2 or more; below that the contact is ignored
  // and isDone stays false.
  if (!box || GetTransform()->GetLocalScale().z > 2.0f * box->GetLocalScale().z) return;
  isDone = true;
  if (LatheController* c = FindLatheController(*this)) c->IncreaseAndChackGameOver();
}

void GameOverCollider::OnTriggerEnter(eng::Collider* other) {
  if (!IsTip(other)) return;
  if (LatheController* c = FindLatheController(*this)) c->GameOverWithFail();
}
