/*
 * Turns pointer events into a dragged ingredient that is then accepted or sent back. OnMouseDown
 * stores the screen depth and grab offset that OnMouseDrag reuses, and OnMouseUp compares the id
 * with the manager's before handing the part over. While Blocked holds, all three events do
 * nothing.
 */
#include "chores/sandwich/drag_object.h"

#include <glm/geometric.hpp>

#include "chores/sandwich/sandwich_manager.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/time/random.h"
#include "platform/tween/tweens.h"

// Takes the home position from wherever the part stands, so it must be placed before this runs.
void DragObject::Init() {
  myTrans = GetTransform();
  startPos = GetTransform()->GetPosition();
  GetTransform()->SetLocalEulerAngles({0.0f, static_cast<float>(eng::Random::Range(0, 180)), 0.0f});
  ps = GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0)->GetGameObject() : nullptr;
}

void DragObject::SetOriginPos(eng::Transform* game) {
  GetTransform()->SetParent(game, true);
  GetTransform()->SetPosition(startPos);
  GetTransform()->SetLocalScale(glm::vec3(kTableScale));
  if (auto* box = GetGameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
}

bool DragObject::Blocked() const {
  const SandwichManager* m = manager.Get();
  return !m || m->isGameover || !m->InputActive;
}

glm::vec3 DragObject::PointerWorld() const {
  const glm::vec3 pointer = eng::Input::MousePosition();
  eng::Camera* cam = manager->myCam.Get();
  // Without a camera this cancels the offset that OnMouseDrag adds, so the part keeps its x and z.
  if (!cam) return GetTransform()->GetPosition() - mOffset;
  return cam->ScreenToWorldPoint({pointer.x, pointer.y, mZCoord});
}

void DragObject::OnMouseDown() {
  if (Blocked()) return;
  eng::Transform* t = GetTransform();
  if (eng::Camera* cam = manager->myCam.Get()) mZCoord = cam->WorldToScreenPoint(t->GetPosition()).z;
  // Needs the mZCoord set just before; keeping this gap stops the part's centre from jumping to
  // the pointer.
  mOffset = t->GetPosition() - PointerWorld();
  t->SetLocalEulerAngles(glm::vec3(0.0f));
  eng::Tweens::ScaleLocal(t, kHeldScale, 0.2f);
  manager->CreateNewPart(this, startPos);
  if (ps) ps->SetActive(true);
  ChoreAbstractClass::PlayHapticMedium();
}

void DragObject::OnMouseDrag() {
  if (Blocked()) return;
  glm::vec3 p = PointerWorld() + mOffset;
  p.y = manager->ypos + kHoverAboveStack;
  GetTransform()->SetPosition(p);
}

void DragObject::OnMouseUp() {
  if (Blocked()) return;
  if (ps) ps->SetActive(false);
  eng::Transform* t = GetTransform();
  const bool nearStack =
      TargetTrans && glm::distance(t->GetPosition(), TargetTrans->GetPosition()) < kDropDistance;
  if (nearStack && myID == manager->currentID()) {
    if (auto* box = GetGameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    // Parenting comes first because the manager then sets a position local to the stack.
    t->SetParent(TargetTrans.Get(), true);
    manager->SetPosition(t);
    ChoreAbstractClass::PlayHapticMedium();
    return;
  }
  eng::Tweens::MoveWorld(t, startPos, 0.5f);
  eng::Tweens::ScaleLocal(t, kTableScale, 0.2f);
}
