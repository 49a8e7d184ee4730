#pragma once
// The HUD's currency read-outs, refreshed once a second while enabled (the first one frame after
// enabling): keys, cash, diamonds and "+<income>/Sec".
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

class AutoTextUpdate : public eng::Component {
  DW_COMPONENT(AutoTextUpdate)

 public:
  eng::Ref<eng::Text> keysText;
  eng::Ref<eng::Text> coinsText;
  eng::Ref<eng::Text> diamondsText;
  eng::Ref<eng::Text> earnPerSecText;

  // One refresh now; nothing while the house has no coordinator.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine RefreshLoop();
  eng::RoutineHandle loop_;
};
