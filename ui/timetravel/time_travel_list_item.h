#pragma once
// One offer row of the time-travel popup; the popup fills it. The offer rows show their seconds in
// timeTravelCashText and their cash in timeTravelSecText, the advertisement row the other way round.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class TimeTravelListItem : public eng::Component {
  DW_COMPONENT(TimeTravelListItem)

 public:
  int index = 0;
  eng::Ref<eng::Text> diamondPriceText;
  eng::Ref<eng::Text> timeTravelSecText;
  eng::Ref<eng::Text> timeTravelCashText;
  eng::Ref<eng::Button> button;
};
