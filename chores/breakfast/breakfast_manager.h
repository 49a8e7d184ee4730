#pragma once
// Pours breakfast into the bowl this component sits on. Holding the finger down tilts the cereal
// box (or opens the jam jar) and the "CreateBalls" routine drops one object from every spawn point
// each 0.1 s; moving the held finger slides the pourer within its limits. The bowl's own trigger
// counts every entering object whose name contains "ball". The progress (inside / 350, which may
// pass 1) is reported only while the finger is down, and the game ends only then too.
#include <vector>

#include <glm/vec4.hpp>
#include <memory>

#include "platform/physics/contact_handlers.h"
#include "platform/render/material.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class ChoreAbstractClass;
class TableMovement;

class BreakfastManager : public eng::Component, public eng::ITriggerHandler {
  DW_COMPONENT(BreakfastManager)

 public:
  static constexpr const char* kPourRoutine = "CreateBalls";
  static constexpr const char* kCountedName = "ball";
  static constexpr float kNoPosition = -99999.0f;
  static constexpr float kMoveFactor = 0.05f;
  static constexpr float kFirstDropDelay = 0.2f;
  static constexpr float kDropInterval = 0.1f;

  struct DropObjects {
    std::vector<eng::Template> objects;
  };

  std::vector<DropObjects> dropObjects;
  eng::Ref<eng::Transform> box;
  eng::Ref<eng::Transform> jamGlass;
  eng::Ref<eng::Transform> jamCap;
  eng::Ref<eng::Transform> table;
  std::vector<eng::Ref<eng::Transform>> points;
  eng::Ref<TableMovement> tableMovement;  // read by nothing
  bool IsGameOver = false;
  float progress = 0.0f;
  std::vector<eng::Ref<eng::GameObject>> InstantiateGO;
  int NeedGOToComplete = 350;
  std::vector<glm::vec4> jamColors;
  std::shared_ptr<eng::Material> jamMaterial;
  int dropCounter = 0;
  eng::Ref<ChoreAbstractClass> mySystem;
  float BoxMovementLimitMinus = -1.0f;
  float BoxMovementLimitMax = 1.0f;
  float BoxMovementLimitMinusY = -1.0f;
  float BoxMovementLimitMaxY = 1.0f;
  eng::Ref<eng::GameObject> TutorialObj;  // read by nothing
  float aspect = 1.0f;
  bool IsFingerDown = false;
  int TotalFallenObjects = 0;
  int prevOutObj = 0;  // read by nothing
  float PrevX = kNoPosition;
  float PrevY = kNoPosition;
  int totalInsideObj = 0;

  void StartMyGame();
  void EndGame();
  void StopRoutine();
  void CheckForFail();

  void Update() override;
  void OnTriggerEnter(eng::Collider* other) override;

 private:
  eng::Routine CreateBalls();
  void RestPoses();
  void DestroyPoured();
};
