#pragma once
// Drives one screw at a time into the piece of the screw-in step. At each drill point a screw of
// random length r (0.5..1) waits; holding drives it in over T = 0.65 + 0.35 p / 100 seconds
// (p = (r - 0.5) x 200), releasing counts it once held past 0.97 T, rated by how close the release
// came to T. An early release pauses; the next hold continues the same screw. The first screw of a
// run (while the tutorial text shows) counts only at or after T and is not rated.
// Runs on its own per-frame callback; the screw-in controller gives it its references, then Init.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/event/event.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/catalog/wood_enums.h"

class BaseGameManager;
class ScrewinController;

// The rating of a counted release; None still counts the screw.
enum class ScrewAccuracy { NotCounted, Perfect, Good, Bad, None };

class ScrewDriverN : public eng::Component {
  DW_COMPONENT(ScrewDriverN)

 public:
  static constexpr float MIN_TIME = 0.65f;
  static constexpr float MAX_TIME = 1.0f;
  static constexpr float MIN_SCALE = 0.5f;
  static constexpr float MAX_SCALE = 1.0f;
  static constexpr float s_MIN_Xvalue = 0.0645f;
  static constexpr float s_MAX_Xvalue = 0.0f;
  static constexpr float sd_MIN_Xvalue = -0.0645f;
  static constexpr float sd_MAX_Xvalue = -0.127f;
  static constexpr float PercentageFactor = 100.0f;
  static constexpr const char* kTutorialText = "TAP AND HOLD TO SCREW IN";
  static constexpr float kFeedbackSeconds = 0.8f;

  // Raised after each counted screw; the screw-in controller advances the drill index.
  static inline eng::Event<> OnCompleteScrewEvent;
  static inline bool isMovingToNext = false;

  // ---- authored
  eng::Template screwTemplate;
  eng::Ref<eng::ParticleSystem> woodenDust;
  eng::Ref<eng::GameObject> crack;
  eng::Ref<eng::GameObject> completeScrewAnim;
  std::shared_ptr<eng::Material> s_screwMate, g_screwMate, green_screwMate;

  // ---- given at set-up
  BaseGameManager* baseGameManager = nullptr;
  ScrewinController* screwinController = nullptr;
  eng::Ref<eng::Transform> drill;
  eng::Ref<eng::GameObject> screwDriver;
  eng::Ref<eng::Camera> camera;
  eng::Ref<eng::GameObject> ray;
  eng::Ref<eng::GameObject> perfectPre, goodPre, badPre;

  // ---- the current screw
  eng::Ref<eng::Transform> screw;
  eng::Ref<eng::Transform> screwChildToChangeScale;
  float scale = 1.0f;
  float scalePercentage = 0.0f;
  float timeToScrew = MAX_TIME;
  float overLimit = 0.0f;
  float underLimit = 0.0f;
  float overLimitPer = 40.0f;
  float underLimitPer = 3.0f;
  glm::vec3 screwDriverInitialPos{0.0f};
  glm::vec3 screwDriverTargetPos{0.0f};
  glm::vec3 screwTargetPos{0.125f, 0.0f, 0.0f};
  float timeMultiFactor = 0.0f;
  float currentTime = 0.0f;
  float minPerfectTime = 0, maxPerfectTime = 0, minGoodTime = 0, maxGoodTime = 0, minBadTime = 0,
        maxBadTime = 0;
  float perfectPercentage = 0, goodPercentage = 0, badPercentage = 0;
  bool isDown = false;
  bool isFurnitureDone = false;
  float SpeedX = 5.0f, SpeedY = 0.0f, SpeedZ = 0.0f;

  void Init();
  void ResetScrew();
  void MoveScrewDriverToNext(bool isForce);
  void StartScrewin(bool moveFast);
  std::string GetGameOverString(GameOverType type) const;

  // The rating of a release after `held` seconds of a screw of time T with the step's over-limit
  // percentage (the windows are T x (1 +- f x overLimitPer / 100), f = 0.3, 0.8, 0.99, open).
  static ScrewAccuracy Classify(float held, float T, float overLimitPer);
  // The drill point of the current screw; nullptr when none remains.
  eng::Transform* CurrentDrillPoint() const;

  void OnEnable() override;
  void Update() override;

 private:
  void OnPress();
  void OnHold();
  void OnRelease();
  void RefusePress();
  void RestartDust();
  void ShowFeedback(const eng::Ref<eng::GameObject>& pre);
  void PlayCompleteEffect(eng::Transform* point);
  eng::Routine Travel(bool isForce);
};
