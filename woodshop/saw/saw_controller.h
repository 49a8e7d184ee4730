#pragma once
// The table-saw step. A board lies on the run's root and a saw table with one to five blades passes
// along marked lines while the player holds the pointer; lifting it pauses the cut, which resumes
// where it stopped. A cut counts at the release once it has been held for timeToSaw. A one-blade
// board is cut piece by piece (each cut frees one piece); a multi-blade board is cut once with all
// blades. After the last cut the machine is hidden, the table glides to a presentation pose and the
// step completes.
//
// Table template (one per blade set): under its root a group node holding the camera
// "SawMain Camera" and the machine "TableSaw" (whose child "Blade" holds the blades, each with a
// mesh renderer and a RotateMe); "WoodDustSaw" with one particle child per blade; "CutLine" with one
// cut-line child per blade. The root's origin is the cutting point of the first blade and its +x
// runs along the cut.
//
// Board (the step's model, at the origin without rotation): a ShapeModel with its pieces, each with
// a WoodenPartSaw and a mesh renderer; for every cut N the nodes "Point/N/Point_SN" (start; its
// local rotation is the table's for the cut) and "Point/N/Point_EN" (end); optionally "Hand".
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/game_controller.h"
#include "woodshop/catalog/wood_enums.h"

class SawController : public GameController {
  DW_COMPONENT(SawController)

 public:
  static constexpr float MIN_TIME = 1.08f;
  static constexpr float MAX_TIME = 3.15f;
  static constexpr float MAX_SCALE = 1.52f;
  static constexpr float PercentageFactor = 100.0f;
  // The table camera's field of view once a zoom-out has played.
  static constexpr float FOV = 40.0f;
  static constexpr float kZoomSpeed = 10.0f;
  static constexpr float kZoomInSeconds = 2.0f;
  static constexpr float kZoomOutSeconds = 1.0f;
  static constexpr float kBladeSpeed = -300.0f;
  static constexpr float kTravelDropY = -1.25f;
  static constexpr float kTravelDropSeconds = 0.2f;
  static constexpr float kTravelSeconds = 1.0f;
  static constexpr float kFinishSeconds = 1.0f;
  static constexpr const char* kTutorial = "TAP AND HOLD TO SAW";

  // ---- authored
  // ONE_BLADE ... FVE_BLADE in that order.
  std::array<eng::Template, 5> sawTables;
  // A thin object whose mesh spans local x from 0 to 1, so a negative x scale draws it back
  // toward the cut's start.
  eng::Template cutLineTemplate;
  std::shared_ptr<eng::Material> cuttingMaterial;

  // ---- found or made by Init
  eng::Ref<eng::Transform> sawTable;
  eng::Ref<eng::Camera> sawCamera;
  eng::Ref<eng::GameObject> woodenDust;
  eng::Ref<eng::Transform> bladeParent;
  eng::Ref<eng::GameObject> cutLine, cutLine2, cutLine3, cutLine4, cutLine5;
  std::vector<eng::Ref<eng::GameObject>> cutLineList;
  eng::Ref<eng::Transform> sawModel;
  eng::Ref<eng::GameObject> currentPart;

  // ---- state
  SawType currentSawType = SawType::None;
  // The cut in progress, from 1; read by WoodenPartSaw.
  static inline int currentCuttingNumber = 0;
  static inline int currentCuttingPart = 0;
  int maxCurrentCuttingNumber = 1;
  glm::vec3 sawInitialPosi{0.0f};
  glm::vec3 sawTargetPosition{0.0f};
  glm::vec3 sawTargetRotation{0.0f};
  glm::vec3 diff{0.0f};
  float length = 0.0f;
  float timeToSaw = MIN_TIME;
  float currentTime = 0.0f;
  float percent = 0.0f;
  bool isMovingToNext = false;
  bool isActivityDone = false;

  void Init() override;
  void MyUpdate() override;

  void InitOnChance();
  void CalculateAndSetSawtable();
  void DisablePart();
  void OnLostChanceCallback() { InitOnChance(); }
  // A second chance on the same board: the camera closes in (field of view -10 per second for 2 s),
  // backs off (+10 per second for 1 s) and settles at FOV; then the board is rebuilt from its
  // template and the cut set starts over. Nothing in the step starts it.
  eng::Routine ZoomOutCamera();
  void SetBladeHitColor();
  void SetBladeHitColor(float value);
  // The table template of the current blade set; nullptr for None.
  const eng::Template* GetSawMachin() const;

  // The cut's length from its end points: x (or the xz diagonal when z moves too), else y, else z;
  // differences up to 0.005 do not count, and when none counts the previous length stays.
  static float CutLength(const glm::vec3& start, const glm::vec3& end, float previous);
  // Holding seconds of a cut: MIN_TIME at length 0, MAX_TIME at MAX_SCALE, linear (and beyond).
  static float TimeToSaw(float cutLength);
  static glm::vec3 CalculateQuadraticBezierCurve(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                 const glm::vec3& p2);

  // True once Init found everything the step needs; a broken step only logs.
  bool IsReady() const { return ready_; }

 private:
  bool IsOneBlade() const { return currentSawType == SawType::ONE_BLADE; }
  eng::GameObject* Piece(int index) const;
  int PieceCount() const;
  void StartCutting();
  void StopCutting();
  void OnRelease();
  void FinishCut();
  void StretchCutLines();
  void ResetCutLines();
  void SetEmission(const glm::vec4& color);
  void Finish(bool fourBlade);

  eng::Ref<eng::Transform> group_;
  bool ready_ = false;
};
