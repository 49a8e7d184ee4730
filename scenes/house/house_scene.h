#pragma once
// Scene 1, the house: the coordinator with every object it refers to, built in code.
//
//   HouseScene::Register(engine.Scenes());
//   engine.Scenes().LoadScene(HouseScene::kBuildIndex);
//
// Objects by name (roots):
//   "OuterCamera"        the house camera (main camera)            "Sun"            the light
//   "House"              root of the 3D views                       "FloorPlan"      the floor plan
//   "UnlockUIParent"     locked-room markers                        "ModelParent"    characters, pieces
//   "Sounds"             music, click, key, error, cash, drop       "CashCollectParticles"
//   "HouseCanvas"        "ElementList" (scroll view, "Viewport", template content "Content"),
//                        "EffectScreen", and "StandInBar" ("RoomButton", "QuantityButton") standing in for
//                        the HUD's interior button and per-tap quantity switch until the HUD exists
//   "PopupCanvas"        parent of every popup                      "FadeScreen(Clone)"  the fade
//   "CommonBehaviour", "GameManager"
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
