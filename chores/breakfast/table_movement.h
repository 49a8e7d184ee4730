#pragma once
// Turns its parent about the parent's up axis. Meeting a "Direction" trigger reverses the turn,
// at most once a second; inside a "perfect" trigger the turn is 2.5 times slower.
#include "platform/physics/contact_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class TableMovement : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(TableMovement)

 public:
  static constexpr const char* kDirectionTrigger = "Direction";
  static constexpr const char* kPerfectTrigger = "perfect";
  static constexpr float kPerfectSlowdown = 2.5f;
  static constexpr float kDirectionCooldown = 1.0f;

  eng::Ref<eng::Transform> myTrans;
  float speed = 20.0f;
  bool IsCenter = false;
  bool IsChangeDirectionEnabled = true;

  void MakeTextureChangeTrue() { IsChangeDirectionEnabled = true; }

  void Awake() override;
  void Start() override;
  void OnEnable() override { IsChangeDirectionEnabled = true; }
  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
};
