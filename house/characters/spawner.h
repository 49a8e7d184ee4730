#pragma once
// A stand-alone crowd spawner for decorating a scene: every one to three seconds a copy of one of its
// characters appears at the spawner, shifted up to a unit sideways and turned up to `deviation` degrees
// about the up axis. Nothing in the game refers to it.
//
// At start the first half of the characters walk with F_anim and the second half with M_anim; the middle
// entry and the last keep their own animation. The last entry is never spawned (it is the one the scene
// shows standing), so a spawner needs at least two characters to spawn anything.
#include <memory>
#include <vector>

#include "house/characters/animator_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

class SPAWNER : public eng::Component {
  DW_COMPONENT(SPAWNER)

 public:
  std::vector<eng::Template> characters;
  std::shared_ptr<const AnimatorController> F_anim;
  std::shared_ptr<const AnimatorController> M_anim;
  float randomTime = 0.0f;
  float timeCounter = 0.0f;
  float deviation = 0.0f;

  void Start() override;
  void Update() override;

  // The controller entry i was given at start; nullptr where it keeps its own.
  std::shared_ptr<const AnimatorController> ControllerOf(std::size_t i) const;
  // The copies made so far (a copy destroyed since reads as empty).
  const std::vector<eng::Ref<eng::GameObject>>& Spawned() const { return spawned_; }

 private:
  void SpawnOne();

  std::vector<std::shared_ptr<const AnimatorController>> assigned_;
  std::vector<eng::Ref<eng::GameObject>> spawned_;
};
