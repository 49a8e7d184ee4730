#pragma once
// The sandwich chore: a recipe of ten ingredient pictures sits in slots over the table; the player
// drags the ingredients one by one onto the bottom bread, each landing a little higher. After the
// tenth the top bread drops on, the sandwich turns upright, rises and briefly falls under physics.
// Progress is the ingredients placed / 10, so the host's 0.95 needs all ten. The first sandwich is
// guided by a hand and always starts with ingredient 1.
//
// InputActive is not set here: the template carries it as true and the host clears it at
// completion.
#include <vector>

#include "chores/host/chore_abstract_class.h"
#include "chores/sandwich/drag_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class SandwichManager : public ChoreAbstractClass {
  DW_COMPONENT(SandwichManager)

 public:
  static constexpr const char* kTutorialKey = "IsTutorialComplete_Sandwich";
  static constexpr int kFirstTutorialPart = 1;
  static constexpr float kStartHeight = 0.1f;
  static constexpr float kLayerHeight = 0.05f;

  eng::Ref<eng::GameObject> Game;
  eng::Ref<eng::GameObject> sandwichGO;
  eng::Ref<eng::GameObject> topBread;
  eng::Ref<eng::GameObject> downBread;
  std::vector<eng::Ref<eng::GameObject>> sandwichParts;
  std::vector<eng::Ref<eng::Rigidbody>> sandwichRigid;
  std::vector<eng::Ref<DragObject>> mainparts;
  eng::Ref<eng::Camera> myCam;
  eng::Ref<eng::GameObject> g_Hand;
  std::vector<eng::SpriteHandle> partsSprites;
  // The recipe slots; each slot's first child is its tick.
  std::vector<eng::Ref<eng::Image>> partImageList;
  eng::Ref<eng::GameObject> CurrentHighlightPart;
  std::vector<int> partListIDs;
  bool isGameover = false;
  int totalPart = 0;
  eng::RoutineHandle animateHand;
  float ypos = kStartHeight;

  // The guided first sandwich is done once its first ingredient is on the stack.
  static bool IsTutorialCompleteExtra();
  static void SetTutorialCompleteExtra(int value);

  // The id the next ingredient must have; -1 once the recipe is done.
  int currentID() const;

  void Initialize() override {}
  void StartGame() override;
  void EndGame() override;
  void SetEndCam() override;

  void StartMyGame();
  void SetPosition(eng::Transform* sandwichPart);
  void CreateNewPart(DragObject* part, const glm::vec3& pos);

  eng::Routine HandAnim();
  eng::Routine IeGameComplete();

  void OnEnable() override { StartGame(); }

 private:
  // The ids the table can supply; a recipe drawn from others could never be finished.
  std::vector<int> AvailableIds() const;
  void SetTick(int slot, bool shown);
  void PlaceHighlight(int slot);
};
