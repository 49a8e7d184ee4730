#pragma once
// The shoe-polish chore. A random pair of dirty shoes is spawned: the left one on its stand in view,
// the right one on a stand parked out of sight at (0, 20, 0). The player brushes; every pass paints
// both masks (15/255 a pass on the left, 25/255 on the right, then white past 200/255), whichever
// shoe is in view. At half the progress (or earlier, from 0.42, through the next-shoe button) the
// left stand sinks away and the right one rises into view. The state moves BOTH_DIRTY -> ONE_CLEAN
// (the left shoe within 400 of its target) -> BOTH_CLEAN (the right one within 30 of its target),
// which shows both shoes side by side once. The progress is both clean counts over both targets.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"

enum class SHOE_STATE { BOTH_DIRTY = 0, ONE_CLEAN = 1, BOTH_CLEAN = 2 };

class ShoePolishSystem : public ChoreAbstractClass {
  DW_COMPONENT(ShoePolishSystem)

 public:
  // Vertices of each shoe no brush is expected to reach (its sole).
  static constexpr int kUnreachableMargin = 150;
  static constexpr int kOneCleanMargin = 400;
  static constexpr int kBothCleanMargin = 30;
  static constexpr int kLeftStep = 15;
  static constexpr int kRightStep = 25;
  static constexpr int kPaintCap = 200;
  static constexpr float kSwitchProgress = 0.5f;
  static constexpr float kNextButtonProgress = 0.42f;
  static constexpr float kFollow = 25.0f;
  static constexpr float kBrushDepth = 35.0f;
  static constexpr glm::vec3 kRestPoint{-3.41f, 3.31f, 35.0f};
  static constexpr glm::vec3 kParked{0.0f, 20.0f, 0.0f};

  // The first game enabled; empty once it is destroyed.
  static inline eng::Ref<ShoePolishSystem> Instance;

  eng::Ref<eng::Renderer> brush;
  eng::Ref<eng::Transform> brushHandle;
  eng::Ref<eng::Transform> levelP_L;
  eng::Ref<eng::Transform> levelP_R;
  eng::Ref<eng::MeshFilter> ShoeL;
  eng::Ref<eng::MeshFilter> ShoeR;
  std::vector<eng::Template> allShoeL;
  std::vector<eng::Template> allShoeR;
  eng::Ref<eng::TextMesh> shoetext;
  eng::Ref<eng::GameObject> view;
  eng::Ref<eng::GameObject> dust;
  std::shared_ptr<eng::Mesh> ShoeMeshL;
  std::shared_ptr<eng::Mesh> ShoeMeshR;
  std::vector<glm::vec4> vColorsL;
  std::vector<glm::vec4> vColorsR;
  int vertCountL = 0;
  int vertCountR = 0;
  int rPaint = 0;
  int lPaint = 0;
  int total = 0;
  SHOE_STATE state = SHOE_STATE::BOTH_DIRTY;
  eng::Ref<eng::Button> nextShoe;
  eng::Ref<eng::Camera> cam;
  bool IsSwitchedShoe = false;
  bool IsNextShoeButtonShown = false;
  float prg = 0.0f;

  void Initialize() override;
  void StartGame() override;
  void EndGame() override;

  void ShoePolish();
  void paintMeshVertsL();
  void paintMeshVertsR();
  void CheckPercent();
  void CheckPercentL();
  void CheckPercentR();
  // Public so the next-shoe button can be bound to it.
  void SwitchShoe();
  void SetCleanBoth();
  int GetGameIndex() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MoveBrushToward(const glm::vec3& handle, const glm::vec3& head, float t);
  void StopSound();
  void ShowFinale();
  void ShowNextButton(bool shown);
  void SetShoeText();
};
