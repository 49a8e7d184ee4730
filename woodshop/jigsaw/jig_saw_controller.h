#pragma once
// The jigsaw step. A board shows a curved cut line and the machine sits at its start; while the
// player holds the pointer the machine follows the curve (a cubic Bezier) at a pace set by the
// curve's length, turning toward its direction of travel; lifting the pointer pauses it. A cut
// counts at the release once it has been held for its time; the next cut starts where the machine
// stands. After the last cut the machine is hidden, the cut-out shape is shown, the camera moves to a
// presentation view and the step completes.
//
// Board (the step's model, at the origin without rotation): "Point" with one child per cut; cut N
// has "Point/N/Point_SN", "Point_1MN", "Point_2MN" and "Point_EN" (start, control points, end, world
// space as placed); "Shape" whose last child is the part cut out; optionally "Shape_Ori" (the
// finished shape) and a Size. The machine template has the child "WoodDustSaw" (particles) and its
// +x along the direction of travel.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/game_controller.h"
#include "woodshop/catalog/wood_enums.h"

class JigSawController : public GameController {
  DW_COMPONENT(JigSawController)

 public:
  static constexpr float timeToJigsawFactor = 0.95f;
  static constexpr int kLinePoints = 50;
  static constexpr float kFirstTimeToJigSaw = 2.0f;
  static constexpr float kTurnFactor = 3.0f;
  static constexpr float kRiseY = 0.25f;
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kMoveSeconds = 0.7f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kFinishSeconds = 1.0f;
  static constexpr const char* kTutorial = "TAP AND HOLD TO JIGSAW";

  // ---- authored
  eng::Template jigsawMachinTemplate;
  eng::Ref<eng::LineRenderer> lineRenderer;
  eng::Ref<eng::Camera> jigsawCamera;
  std::shared_ptr<eng::Material> cuttingMaterial;

  // ---- run time
  eng::Ref<eng::Transform> jigsawMachin;
  eng::Ref<eng::GameObject> woodenDust;
  eng::Ref<eng::Transform> woodenModel;
  eng::Ref<eng::Transform> point0, point1, point2, point3;
  static inline int currentCuttingNumber = 0;
  int maxCurrentCuttingNumber = 0;
  float timeToJigSaw = kFirstTimeToJigSaw;
  float totalCurrentTime = 0.0f;
  float extraTime = 0.0f;
  float totalDistance = 0.0f;
  bool isNeedTowait = true;
  bool isJigsawDone = false;
  glm::vec3 previousPos{0.0f};
  glm::vec3 currentPos{0.0f};

  void Init() override;
  void MyUpdate() override;

  // The point at t (clamped to 0..1) of the current cut.
  glm::vec3 CalculateCubicBezierCurve(float t) const;
  static glm::vec3 CalculateCubicBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                             const glm::vec3& p2, const glm::vec3& p3);
  static glm::vec3 CalculateQuadraticBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                 const glm::vec3& p2);
  // The machine's local euler angles with y turned to face from start to end.
  glm::vec3 GetAngle(const glm::vec3& start, const glm::vec3& end) const;
  // Holding seconds of a cut of `curveLength`: shorter curves are cut more slowly per unit.
  static float TimeToJigSaw(float curveLength);
  // P(i / 50) for i = 1 ... 50 of the current cut.
  std::vector<glm::vec3> CutPoints() const;

  bool IsReady() const { return ready_; }

 private:
  eng::Routine DataSetUp();
  void PrepareCut();
  void ShowDust(bool shown);
  void OnRelease();
  void Finish();

  bool ready_ = false;
};
