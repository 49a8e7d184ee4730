#pragma once
// The lathe's contact components. Each reacts only to the tool's tip (tag "LathePoint").
//   SegmentCollider  on each ring trigger of the stock's "BoxCollider": while the tip stays inside,
//                    the ring (same sibling index under "LatheCylinder") and its trigger shrink.
//   SectionComplete  a target marker at the finished profile: the tip reaching it counts the section
//                    once.
//   GameOverCollider an over-cut marker deeper than the profile: the tip reaching it pushes the tool
//                    back.
#include "platform/physics/collider.h"
#include "platform/physics/contact_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class LatheController;

inline constexpr const char* kLathePointTag = "LathePoint";

class SegmentCollider : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(SegmentCollider)

 public:
  eng::Ref<eng::Transform> pot;
  eng::Ref<eng::Transform> segment;
  float speed = 0.8f;

  void OnEnable() override;
  void OnTriggerStay(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
};

class SectionComplete : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(SectionComplete)

 public:
  float scale = 1.0f;
  bool isDone = false;
  eng::Ref<eng::Transform> cylinderSegmentCollider;

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider* other) override;
};

class GameOverCollider : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(GameOverCollider)

 public:
  float scale = 1.0f;
  float percentage = 0.0f;

  void OnTriggerEnter(eng::Collider* other) override;
};

// The lathe controller of the run this object belongs to (found from the run's root).
LatheController* FindLatheController(const eng::Component& from);
