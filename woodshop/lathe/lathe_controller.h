#pragma once
// The lathe step. A stock of thin stacked rings encloses the finished piece, which spins. The player
// drags the tool in the camera's screen plane; while its tip is inside a ring the ring shrinks toward
// the axis (dust and haptics). Target markers at the piece's profile count a section when the tip
// reaches them; deeper over-cut markers push the tool back with a shake, costing nothing. With three
// sections fewer than there are rings turned, the tool and the stock vanish, the piece spins slowly,
// the camera pulls in, and the step completes. Nothing ends the step in failure.
//
// The template's root carries this component, the step's camera (latheCamera) and the machine and
// stock templates; the step model brings the piece with its two marker groups (LatheTemplates).
#include <memory>

#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "woodshop/activity/drag_handler.h"
#include "woodshop/activity/game_controller.h"

class LatheController : public GameController {
  DW_COMPONENT(LatheController)

 public:
  static constexpr const char* kToolName = "Lathe Machine_New";
  static constexpr const char* kDustName = "WoodDust";
  static constexpr const char* kStockName = "LatheCylinderModel_new";
  static constexpr const char* kRingsName = "LatheCylinder";
  static constexpr const char* kRingCollidersName = "BoxCollider";
  static constexpr const char* kRingCollidersPath = "LatheCylinderModel_new(Clone)/BoxCollider";
  static constexpr const char* kTutorial = "TAP AND SWIPE TO LATHE";
  static constexpr int kPreviewLayer = 13;

  // Authored.
  eng::Template machineTemplate;
  eng::Template cylinderTemplate;
  eng::Ref<eng::GameObject> latheCamera;
  std::shared_ptr<eng::Material> transparentMatrial;
  std::shared_ptr<eng::Material> borderMatrial;

  // Run time.
  eng::Ref<eng::GameObject> latheMachine;
  eng::Ref<DragHandler> dragHandler;
  eng::Ref<eng::ParticleSystem> WoodenDust;
  eng::Ref<eng::GameObject> cylindeModel;
  eng::Ref<eng::GameObject> woodenModel;
  eng::Ref<eng::GameObject> g;
  float totalSectionToComplete = 0.0f;
  float completedSection = 0.0f;
  static inline bool isLathing = false;
  bool isStarted = false;
  bool isAnimRunning = false;

  void OnEnable() override;
  void Init() override;
  void MyUpdate() override;

  void IncreaseAndChackGameOver();
  void GameOverWithFail();
  // Pulses the border material's "_OutlineColor1" red, alpha 20/255 up to 130/255 over 2 s and back,
  // until the controller is disabled. The step itself does not start it.
  void GlowBorder();
  void OnDisable() override;

 private:
  eng::Routine GlowRoutine();
};
