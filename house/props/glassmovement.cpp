/*
 * Moves an object every frame and lets the names of the triggers it meets steer it. OnEnable
 * caches the transform and starts the motion; the trigger callbacks then change the flags and the
 * speed that the next Update works with.
 */
#include "house/props/glassmovement.h"

#include "platform/physics/collider.h"
#include "platform/time/time.h"

void Glassmovement::OnEnable() {
  myTrans = GetTransform();
  isMove = true;
}

void Glassmovement::Update() {
  if (!isMove || !myTrans) return;
  myTrans->SetPosition(myTrans->GetPosition() + myTrans->Forward() * speed * eng::Time::DeltaTime());
}

void Glassmovement::OnTriggerEnter(eng::Collider* other) {
  if (!other) return;
  const std::string& name = other->GetName();
  if (name == "stop") {
    if (eng::GameObject* f = floor.Get()) f->SetActive(false);
    isMove = false;
    // The floor is looked up again when the delay ends, since it may have gone in the meantime.
    Invoke("Resume", kStopTime, [this] {
      isMove = true;
      if (eng::GameObject* f = floor.Get()) f->SetActive(true);
    });
  } else if (name == "back") {
    // The flipped sign stays, so a second "back" trigger restores the first direction.
    speed = -speed;
  }
  if (name == "perfect") Isperfect = true;
}

void Glassmovement::OnTriggerExit(eng::Collider* other) {
  if (other && other->GetName() == "perfect") Isperfect = false;
}
