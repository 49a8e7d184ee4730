#pragma once
// The store: two free-diamond offers, each a rewarded advertisement worth StoreData.diamondsUsingAd
// diamonds, in a vertical scroller, and a close button behind the fade. The HUD's store button shows it
// with DisplayAsDiamonds at the black point of a 0.2 s fade; each opening rewires the buttons, so the
// close button holds Close once however often the screen opens.
#include <vector>

#include "house/data/house_ids.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/screens/base_screen_manager.h"

class StoreScreen : public BaseScreenManager {
  DW_COMPONENT(StoreScreen)

 public:
  struct DiamondsRvBtn {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> diamondText;
  };

  eng::Ref<eng::Button> closeButton;
  std::vector<DiamondsRvBtn> diamondsRvBtn;
  eng::Ref<eng::ScrollRect> scrollRect;

  void DisplayAsDiamonds();
  void Close();
  // Shows "+n" on the offer and binds its button to one rewarded advertisement paying n diamonds.
  void DiamondsUsingAd(DiamondsRvBtn& offer, int diamondsUsingAd);

  // "StoreScreen": the screen, inactive, with its offers, scroller and close button wired.
  static eng::Template Template();
};

// A room entry of the store layout; it has no behaviour.
class StoreRoomItem : public eng::Component {
  DW_COMPONENT(StoreRoomItem)

 public:
  RoomID roomID = RoomID::BedRoom;
  eng::Ref<eng::Text> valueText;
  eng::Ref<eng::Button> button;
};
