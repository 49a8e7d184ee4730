#pragma once
// The vegetable-chopping chore. Dragging the finger down pushes the vegetable down through the
// spinning cutter (at most 6 px of push a frame, scaled by the camera's aspect and the frame
// time); while it moves, slices fly off every 0.2 s, each a little larger, up to 0.5. Holding still
// or moving up pauses both. Two vegetables finish the chore; the progress is the earned half per
// finished vegetable plus how far the current one has gone (0..0.38), so it reads 0 -> 0.38, 0.5 ->
// 0.88, then 1, and the usual 0.9 threshold is met only by the last cut.
#include <vector>

#include <glm/vec3.hpp>

#include "chores/host/chore_abstract_class.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class VegChopManager : public ChoreAbstractClass {
  DW_COMPONENT(VegChopManager)

 public:
  static constexpr float kStartSize = 0.15f;
  static constexpr float kSizeStep = 0.05f;
  static constexpr float kMaxSize = 0.5f;
  static constexpr glm::vec3 kVegStart{0.0f, 0.3f, 0.08f};
  // Below this local height the vegetable has gone through the cutter.
  static constexpr float kThroughHeight = -0.08f;
  static constexpr float kMaxPushPixels = 6.0f;
  static constexpr float kPushDivisor = 25.0f;
  static constexpr float kCutterDegreesPerSecond = 80.0f;
  static constexpr float kSliceInterval = 0.2f;
  static constexpr float kNextVegPause = 1.0f;

  eng::Ref<eng::GameObject> Game;
  // Must sit under an unscaled, unturned parent: the push moves its world y and reads its local y.
  eng::Ref<eng::Transform> veg;
  eng::Ref<eng::Transform> cutter;
  std::vector<eng::Template> vegSlice;
  std::vector<eng::Ref<eng::GameObject>> vegGo;
  float size = kStartSize;
  float downSpeed = 0.0005f;  // read by nothing
  float progress = 0.0f;
  int currentVeg = 0;
  int totalVeg = 2;
  std::vector<eng::Ref<eng::GameObject>> InstantiateGO;
  eng::Ref<eng::Camera> cam;
  bool isFingerDown = false;
  bool isVegComplete = false;
  bool isGameover = false;
  glm::vec3 downPos{0.0f};
  float topPosOfVeg = 0.3f;
  float progressToAdd = 0.0f;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;

  void StartMyGame();
  void Reset();
  void setVeg();

  void OnEnable() override { StartGame(); }
  void Update() override;

 private:
  eng::Routine IeVegSlice();
  void DestroySlices();
  void StopSounds();
};
