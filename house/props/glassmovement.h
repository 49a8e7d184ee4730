#pragma once
// An object that slides along its forward axis: a trigger named "stop" halts it (its floor hidden) for
// 3 s, one named "back" reverses it, and it is "perfect" while inside a trigger of that name.
#include "platform/physics/contact_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class Glassmovement : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(Glassmovement)

 public:
  static constexpr float kStopTime = 3.0f;

  eng::Transform* myTrans = nullptr;
  bool isMove = false;
  float speed = 0.05f;
  bool Isperfect = false;
  eng::Ref<eng::GameObject> floor;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
};
