#pragma once
// Scene 1, the house: the coordinator with every object it refers to, built in code.
//
//   HouseScene::Register(engine.Scenes());
//   engine.Scenes().LoadScene(HouseScene::kBuildIndex);
//
// Objects by name (roots):
//   "House"              the 3D house of the first home (rooms, element views, "Sun")
//   "OuterCamera"        the whole-house camera rig (main camera); each room has its own rig, inactive
//   "FloorPlan", "Ground" (grass tiles per view), "UnlockUIParent" (locked-room markers), "ModelParent"
//   "Sounds"             music, click, key, error, cash, drop       "CashCollectParticles"
//   "GameManager"        the coordinator (with HouseSceneLinks)     "TutorialManager", "AnimatedModels"
//   "HudCanvas"          "GameplayScreen": gesture panel, top bar, "Sidebar", "BottomBar" (its "Chores"
//                        slot carries the ChoresButton, its "WoodShop" slot the WoodShopButton),
//                        characters panel, tutorial bubbles
//   "WoodObjPlacements"  the crafted pieces' slots (pieces stand under "ModelParent")
//   "HouseCanvas"        "ElementList" (scroll view over the bottom bar, "Viewport", template content
//                        "Content") and "EffectScreen" (notices)
//   "ScreensCanvas"      time travel, welcome back, store, settings, developer menu (all inactive)
//   "TutorialCanvas"     the tutorial's hand and the bedroom point it shows first
//   "PopupCanvas"        parent of every popup                      "FadeScreen(Clone)"  the fade
//   "VirusManager"       the reward bubbles                         "CommonBehaviour"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace HouseScene {

inline constexpr int kBuildIndex = 1;
inline constexpr const char* kName = "House";

// Fills `scene` with the house.
void Build(eng::Scene& scene);
// Registers Build under build index 1.
void Register(eng::SceneManager& scenes);

}  // namespace HouseScene
