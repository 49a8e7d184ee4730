#pragma once
// The wood shop's side of the house: the level catalogue and the crafted pieces are read and shown when
// the house starts, and a piece handed over by a finished level is kept at once and then dropped into its
// slot with a short camera flight.
//
//   WoodShopInHouse* wood = WoodShopInHouse::Install(*gm);   // while the house scene is built
//
// Install fills the coordinator's wood-shop hooks (initWoodObjForGame, isAnyWoodLevelRemaining,
// placeCraftedPiece) and empties them again when the component goes. The slots are one per piece kind
// (the last step of every level), each with an inactive camera the flight goes to.
#include <memory>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "woodshop/catalog/wood_obj_placements_data.h"

class GameManager;

class WoodShopInHouse : public eng::Component {
  DW_COMPONENT(WoodShopInHouse)

 public:
  static constexpr const char* kObjectName = "WoodObjPlacements";
  static constexpr const char* kSlotCameraName = "SlotCamera";

  eng::Ref<GameManager> gm;
  eng::Ref<WoodObjPlacementsData> woodObjPlacementsManager;

  // A "WoodObjPlacements" root with the crafted pieces under the coordinator's modelParent, one slot per
  // piece kind of the shared catalogue, and the coordinator's hooks pointing here.
  static WoodShopInHouse* Install(GameManager& gm);

  // Catalogue flags first (they decide the button), then the saved pieces in their slots.
  void InitWoodObjForGame();
  // Re-reads the catalogue's flags; true while some level is unfinished.
  bool IsAnyWoodLevelRemaining();
  // Keeps the handed-over piece (added and saved before anything waits, so closing the game during the
  // cut-scene loses nothing), then plays the cut-scene.
  void PlaceCraftedPiece();
  bool IsPlacing() const { return placing_; }

  void OnDestroy() override;

 private:
  eng::Routine FurnitureObjectPlaceedAnimation(std::string uniqueID, eng::Ref<eng::GameObject> piece);
  bool placing_ = false;
};
