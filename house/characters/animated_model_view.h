#pragma once
// The component on a wandering character: every frame (on the coordinator's per-frame list) it checks
// whether the character has arrived and, unless a mini-game is on, sends it to a new point.
#include "house/characters/animated_model_type.h"
#include "house/characters/waypoint_agent.h"
#include "platform/event/delegate.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class NavMeshManager;

class AnimatedModelView : public eng::Component {
  DW_COMPONENT(AnimatedModelView)

 public:
  static constexpr float kArrivalDistance = 0.1f;

  AnimatedModelType animatedModelType = AnimatedModelType::Male;
  eng::Ref<WaypointAgent> navMeshAgent;
  // True while a new destination is being chosen.
  bool isReachedToDestination = false;
  // Who gives it new destinations; set when the manager creates it.
  eng::Ref<NavMeshManager> manager;

  // true: MyUpdate joins the coordinator's per-frame list (once); false: it leaves it.
  void RegisterForUpdate(bool update);
  void MyUpdate();
  void OnDestroy() override;

 private:
  eng::Delegate<> update_;
  bool registered_ = false;
};
