#pragma once
// Plays a screw-in step: a camera rig flies from drill point to drill point of the piece, where the
// player drives a screw in with the screwdriver (ScrewDriverN). Each counted screw advances the
// drill index, slides in the part of that stage and moves the camera on; after the last one the
// rig flies to the finishing view of the piece's size, the optional extra part drops in, the piece
// spins slowly (and turns by dragging) and the step completes. Progress is the screwdriver's.
//
// Its template names the camera rig (a root with a camera), the screwdriver model (with
// "Pivot/Screwdriver/Drill" and "Pivot/Screwdriver/Ray") and the screwdriver controller templates.
#include <functional>

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/game_controller.h"
#include "woodshop/screwdriver/screw_driver_n.h"
#include "woodshop/screwin/furniture_item.h"

class ScrewinController : public GameController {
  DW_COMPONENT(ScrewinController)

 public:
  static constexpr const char* kDrillPath = "Pivot/Screwdriver/Drill";
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kPauseSeconds = 0.3f;
  static constexpr float kFovSeconds = 0.3f;
  static constexpr float kExtraPartSeconds = 0.5f;
  static constexpr glm::vec3 kFinishRotation{20.0f, 140.0f, 0.0f};
  static constexpr glm::vec3 kExtraPartStart{10.0f, 10.0f, 10.0f};

  // The number of screws finished in the current step.
  static inline int currentDrill = 0;

  // ---- authored
  eng::Template cameraTemplate;
  eng::Template screwDriverModelTemplate;
  eng::Template screwDriverTemplate;

  // ---- run-time
  eng::Ref<eng::Transform> rootGOName;
  eng::Ref<eng::GameObject> screwinCamera;
  eng::Ref<eng::GameObject> screwDriver;
  eng::Ref<ScrewDriverN> _screwDriver;
  eng::Ref<eng::GameObject> woodenModel;
  eng::Ref<eng::GameObject> drillPointsParent;
  eng::Ref<eng::GameObject> woodenPartParent;
  int currentPart = 2;
  bool isCameraMoving = false;
  glm::vec3 nextTarget{0.0f};
  glm::vec3 nextRotaTarget{0.0f};

  void Init() override;
  void OnCompleteScrew();
  void FallWoodenPartOnGameOver();

  // Inline: the screwdriver reads it without linking this library.
  int DrillCount() const {
    eng::GameObject* p = drillPointsParent.Get();
    return p ? p->GetTransform()->ChildCount() : 0;
  }
  FurnitureItem* Furniture() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCameraNextPosition();
  void MoveCameraToNext(std::function<void()> continuation);
  void MoveWoodenPart();
  void SetCurrentDrill();
  void OnCompleteFurniture();
};
