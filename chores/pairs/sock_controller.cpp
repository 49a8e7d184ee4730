/*
 * Turns pointer events on one item into lift, drag and drop, with its glow and size as feedback. A
 * press lifts the item and remembers the place in pickPos, dragging moves it over the floor and
 * may snap it to the circle, and a release lays it down and may hand it to
 * SockGameManager::SetSockInCircle. The items share state through the manager: sock1 is the item
 * waiting in the circle, and CurrentSock is the name its partner must have.
 */
#include "chores/pairs/sock_controller.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "chores/pairs/sock_game_manager.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tweens.h"
#include "ui/effects/attention_loops.h"

void SockController::Bind() {
  myTrans = GetTransform();
  if (!cam) {
    if (SockGameManager* m = SockGameManager::Instance.Get()) cam = m->myCam;
  }
  if (!GlowEffect && GetTransform()->ChildCount() > 0)
    GlowEffect = GetTransform()->GetChild(0)->GetGameObject();
}

void SockController::Start() { Bind(); }

// The saved flag turns 1 only after the guided pair has flown away, so until then presses and
// drags on other items are ignored.
bool SockController::Gated() const { return SockGameManager::SockTutorial() == 0 && !IsTutorialSock; }

void SockController::ShowGlow(const glm::vec4& color) {
  if (!GlowEffect && GetTransform()->ChildCount() > 0)
    GlowEffect = GetTransform()->GetChild(0)->GetGameObject();
  if (!GlowEffect) return;
  GlowEffect->SetActive(true);
  if (eng::Renderer* r = GlowEffect->GetComponent<eng::Renderer>()) {
    if (auto m = r->GetMaterial()) m->SetColor(color);
  }
}

void SockController::HideGlow() {
  if (!GlowEffect && GetTransform()->ChildCount() > 0)
    GlowEffect = GetTransform()->GetChild(0)->GetGameObject();
  if (GlowEffect) GlowEffect->SetActive(false);
}

void SockController::SetSignedScale(float s) {
  const float sign = GetTransform()->GetLocalScale().x < 0.0f ? -1.0f : 1.0f;
  GetTransform()->SetLocalScale({sign * s, s, s});
}

void SockController::SetColliderEnabled(bool enabled) {
  if (auto* box = GetGameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(enabled);
}

void SockController::SetPump(bool on) {
  if (PumpMe* pump = GetGameObject()->GetComponent<PumpMe>()) pump->SetEnabled(on);
}

void SockController::OnMouseDown() {
  if (Gated()) return;
  Bind();
  SockGameManager* m = SockGameManager::Instance.Get();
  if (m && m->sock1 == this) {
    // Taking the waiting item back frees the circle.
    m->currentSock.clear();
    m->sock1 = nullptr;
  }
  ShowGlow(kPickColor);
  eng::Transform* t = GetTransform();
  glm::vec3 p = t->GetPosition();
  p.y = kLiftHeight;
  t->SetPosition(p);
  SetSignedScale(kLiftScale);
  // A wrong drop sends the item back here, so the place must be taken before the first drag moves
  // it.
  pickPos = t->GetPosition();
}

void SockController::OnMouseDrag() {
  if (Gated()) return;
  Bind();
  SockGameManager* m = SockGameManager::Instance.Get();
  if (IsTutorialSock) SetPump(false);
  if (!m || !cam) return;
  const glm::vec3 pointer = eng::Input::MousePosition();
  // On a screen 1000 high the item follows for y above 150 and below 780; outside that it stays
  // where it was.
  const float h = static_cast<float>(eng::Screen::Height());
  // The top strip holds the bar and the back button, the bottom one the tutorial text.
  if (!(pointer.y > kDragMinScreen * h && pointer.y < kDragMaxScreen * h)) return;
  if (m->HandTutorial) m->HandTutorial->SetActive(false);

  eng::Transform* t = GetTransform();
  const glm::vec3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
  t->SetPosition({world.x, kLiftHeight, world.z});
  if (!m->circle) return;
  const glm::vec3 c = m->circle->GetPosition();
  // The distance counts height too: with the circle at height 0 the item hangs 0.5 above it, so
  // the 0.75 snap reaches about 0.56 along the floor.
  const float d = glm::distance(t->GetPosition(), c);
  SockController* waiting = m->sock1.Get();
  // A copy bears its original's name, so equal names mean a pair. CurrentSock can outlast the
  // waiting item, hence the test of waiting first.
  const bool partner = waiting && SockGameManager::CurrentSock == GetName();
  if (d < kSnapDistance && (!waiting || partner)) t->SetPosition({c.x, kLiftHeight, c.z});
  if (d < kNearDistance) {
    if (partner) {
      waiting->SetSignedScale(kNearScale);
      SetSignedScale(kNearScale);
      waiting->ShowGlow(kPickColor);
    }
    return;
  }
  SetSignedScale(kRestScale);
  if (waiting) {
    waiting->HideGlow();
    waiting->SetSignedScale(kRestScale);
  }
}

void SockController::OnMouseUp() {
  Bind();
  if (IsTutorialSock) {
    ShowGlow(kTutorialColor);
    SetPump(true);
  } else {
    HideGlow();
  }
  SockGameManager* m = SockGameManager::Instance.Get();
  if (!m) return;
  if (SockController* waiting = m->sock1.Get()) {
    waiting->HideGlow();
    waiting->SetSignedScale(kRestScale);
  }
  SetSignedScale(kRestScale);
  eng::Transform* t = GetTransform();
  glm::vec3 p = t->GetPosition();
  // The item is put on the floor before measuring, so the drop distance has no lift in it.
  p.y = 0.0f;
  t->SetPosition(p);
  if (m->circle && glm::distance(p, m->circle->GetPosition()) < kDropDistance) m->SetSockInCircle(this);
}

void SockController::MoveBackPos() { eng::Tweens::MoveWorld(GetTransform(), pickPos, 0.5f); }
