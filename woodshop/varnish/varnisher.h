#pragma once
// The varnish step. The finished piece spins slowly in front of the player, who holds and drags the
// spray gun over it; every vertex within 0.17 world units of where the nozzle's ray hits is painted.
//   Varnish mode (the level's isDefaltTexture): a painted vertex turns white, and counts as done
//   when it is painted while already light (red at least 0.8), so it takes two passes.
//   Colour mode: a painted vertex takes the level's varnishColor and counts at once.
// Progress is InverseLerp(total, 5 % of total, remaining); above 0.95 the step completes (the bar
// is given the previous frame's value). A varnished piece can then be turned by dragging and its
// "Extra" child flies in. The final colouring makes every part white or the paint colour.
//
// The template's root carries this component with its camera, the gun (DragHandler and
// RotateGunBasedOnPos), the nozzle `prnt` holding the spray sphere, whose child "SprayPaint" is the
// spray (a particle system) with the splash "SprayPaint_COLIDE" and the aim marker under it.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "woodshop/activity/base_game_manager.h"
#include "woodshop/activity/drag_handler.h"
#include "woodshop/activity/game_controller.h"
#include "woodshop/catalog/wood_enums.h"

class Varnisher : public GameController {
  DW_COMPONENT(Varnisher)

 public:
  static constexpr float kPaintRadius = 0.17f;
  static constexpr float kLightRed = 0.8f;
  static constexpr float kCompleteAbove = 0.95f;
  static constexpr float kStopPaintingAbove = 0.99f;
  static constexpr float kModelSpin = 60.0f;
  static constexpr const char* kTutorial = "TAP AND SWIPE TO PAINT";
  static constexpr const char* kSprayName = "SprayPaint";
  static constexpr const char* kSplashPath = "SprayPaint/SprayPaint_COLIDE";
  static constexpr const char* kExtraName = "Extra";

  // The paint state of one part.
  struct MeshData {
    eng::Ref<eng::Transform> transform;
    std::shared_ptr<eng::Mesh> mesh;
    int index = 0;
    // Still to be done in varnish mode, and in colour mode.
    std::vector<int> vertexIndexToProcess;
    std::vector<int> vertexIndexToProcessForProgress;
    std::vector<glm::vec4> color;
    std::vector<glm::vec3> originalVertex;
  };

  // ---- authored
  eng::Ref<DragHandler> dragHandler;
  eng::Ref<eng::MeshRenderer> Spraysphere;
  eng::Ref<eng::GameObject> spray;
  eng::Ref<eng::GameObject> circle;
  std::shared_ptr<eng::Material> Mat_For_MultiColor;
  // The model used when the controller plays without a run.
  eng::Template woodenModelPre;

  // ---- run time
  std::vector<eng::Ref<eng::GameObject>> meshList;
  std::vector<std::shared_ptr<eng::Mesh>> mMesh;
  // Kept with the record of the step's fields; nothing reads them.
  std::vector<glm::vec3> vertList;
  bool isButtonClick = false;
  eng::Ref<eng::Transform> spreadPray;
  std::vector<glm::vec3> vertListToRemove;
  float colorSpeed = 0.0f;
  bool isAssetsLoadingDone = false;
  FurnitureSize size = FurnitureSize::Small;
  glm::vec3 circledefaultPosi{0.0f};
  bool WithoutMouse = false;
  float progressBar = 0.0f;
  eng::Ref<eng::ParticleSystem> sprayParticle, sprayParticleWhenCollide;
  glm::vec3 offset{0.0f, -0.05f, 0.0f};
  bool isdefaulrTexture = true;
  float totalVertex = 0.0f;
  int meshListCount = 0;
  glm::vec4 targetColor{1.0f};
  eng::Ref<eng::Transform> woodenModel;
  bool isVarnishDone = false;
  eng::Ref<eng::Transform> prnt;
  bool isSprayRunning = false;
  glm::vec4 _tmpClr{0.0f};
  glm::vec3 hitPoint{0.0f};
  std::vector<MeshData> meshDatas;

  void OnEnable() override;
  void OnDestroy() override;
  void Init() override;
  void MyUpdate() override;

  void ChangeVarnishColor(const glm::vec4& color);
  // Starts one more painting routine.
  void DoVarnish();
  // The final look: spray off, painting stopped, every part white (varnish) or the paint colour.
  void SetLevelProgressFull();
  void Dowhite();
  void DoColor();
  // Writes the working colours of every part as this step's vertex-colour record.
  void SaveColorData();

  // Progress for `remaining` of `total` vertices, 0..1.
  static float Progress(float total, float remaining);
  // One vertex under the spray: paints `color` when `world` lies within the radius of `hit`;
  // true when the vertex counts as done by this pass.
  static bool PaintVertex(bool varnishMode, glm::vec4& color, const glm::vec3& world, const glm::vec3& hit,
                          const glm::vec4& target);
  // Vertices still to be done, in the mode's list.
  int RemainingVertices() const;

 private:
  void setup();
  void StartTuto();
  void LoadWoodenModel();
  void PreparePart(eng::GameObject* part);
  void InitializeMeshData();
  void StopSpray();
  void Complete();
  eng::Routine AssetLosingDone();
  eng::Routine DoVarnishRoutine();

  // The spray runs only for a press the step accepted (outside the excluded screen zones).
  bool pressAccepted_ = false;
};
