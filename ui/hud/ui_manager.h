#pragma once
// The HUD's manager: the per-tap quantity (how many units one tap on a row's add button buys, cycled
// 10, 100, 200, 500 by the quantity button and kept in the saved game), the switch back from a room to
// the whole-house view, whether a room's interior is on screen, and the floating "+" texts.
//
//   if (UIManager* ui = UIManager::Instance()) ui->GoToFullHomeView();
//
// It plugs itself into the house coordinator's view hooks while it lives, so the coordinator's build
// and room selection keep IsInsideView current and the camera half of the switch runs here.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "core/data/game_data.h"
#include "core/util/singleton.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class AddEffect;
class PlaneGrassController;

class UIManager : public Singleton<UIManager> {
  DW_COMPONENT(UIManager)

 public:
  static constexpr std::array<int, 4> kMultiplierCycle{10, 100, 200, 500};

  // HUD texts; only t_Multiplier is written here (AutoTextUpdate keeps the currency ones).
  eng::Ref<eng::Text> t_CurrentUnits;
  eng::Ref<eng::Text> t_UnitsPerSecond;
  eng::Ref<eng::Text> t_Multiplier;
  eng::Ref<eng::Text> t_CurrentKeys;
  eng::Ref<eng::Text> t_CurrentDiamonds;
  // The ground plane, set back to its whole-house tiling by the switch. Without one the
  // coordinator's ground hook is asked instead.
  eng::Ref<PlaneGrassController> planeGrassController;
  eng::Ref<eng::GameObject> g_InsideViewCloseButton;
  // A template whose root carries an AddEffect, and the rectangle its copies go under.
  eng::Template addEffectTemplate;
  eng::Ref<eng::RectTransform> addEffectParent;
  // A room's interior is on screen (false in the whole-house view).
  bool IsInsideView = false;

  // What the house and room cameras do for the switch; they fill these while they live (empty: the
  // scene has no such camera).
  std::function<void()> hideRoomCameraRigs;
  std::function<void()> setCameraPreviousPosInstant;

  // The quantity button: the next quantity of the cycle; a stored value outside it stays as it is.
  void IncreaseMultiplier();
  // "MAKE\n" + the quantity, and the shown room's rows pop from 0.8 back to 1 over 0.1 s.
  void UpdateMultiplierText();
  // Back to the whole-house view: the lists and layout switch at once, the cameras at full black.
  void GoToFullHomeView();
  void EnableOutsideCamera();
  // A floating text under addEffectParent at a screen position; nullptr when there is no template.
  AddEffect* SpawnAddEffect(const std::string& message, const glm::vec3& position);

  // The stored quantity (the coordinator's saved game, or the store directly without one).
  GameData& Data();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void InstallHooks();
  void ScaleShownRows(float scale);

  eng::Tween rowPop_;
  float rowScale_ = 1.0f;
  std::unique_ptr<GameData> ownData_;
};
