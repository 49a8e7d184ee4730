#pragma once
// The five slots of the HUD's bottom bar, addressed by fixed index, and the objects and sprites that
// the whole-house and room layouts switch between.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class BottomButtonLayout : public eng::Component {
  DW_COMPONENT(BottomButtonLayout)

 public:
  enum class ButtonType { Furniture = 0, TimeTravel = 1, Interior = 2, Exterior = 3, Chores = 4, Store = 5 };

  struct BtnItem {
    ButtonType buttonType = ButtonType::Furniture;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Image> backImage;
    eng::Ref<eng::Text> text;
    // The launch buttons' ready and greyed icons.
    eng::SpriteHandle activeSprite;
    eng::SpriteHandle disableSprite;
  };

  static constexpr int kSlotCount = 5;

  // Shown in the room view and in the whole-house view respectively.
  eng::Ref<eng::GameObject> modelInsideObj;
  eng::Ref<eng::GameObject> modeloutsideObj;
  eng::SpriteHandle interiorSprite;
  eng::SpriteHandle exteriorSprite;
  // At least five items; a shorter list is padded with empty slots (logged) so that every slot reads.
  std::vector<BtnItem> btnItems;

  BtnItem& timeTravelBtn() { return Slot(0); }
  BtnItem& furnitureBtn() { return Slot(1); }
  BtnItem& InteriorExteriorBtn() { return Slot(2); }
  BtnItem& choresBtn() { return Slot(3); }
  BtnItem& storeBtn() { return Slot(4); }

  // Walk the slots and change nothing.
  void Init();
  void UpdateButtons();

 private:
  BtnItem& Slot(int index);
};
