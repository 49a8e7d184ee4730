#pragma once
// Short rising notices such as "Not enough cash": each call shows one copy of the notice template
// that rises 200 units over 1.5 s, fades out from 0.4 s to 1.4 s and is destroyed when clear (its
// rise is cut short then). Several may be on screen at once.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/object_template.h"

class EffectScreen : public eng::Component {
  DW_COMPONENT(EffectScreen)

 public:
  // One notice: a rectangle with a canvas group on its root and a text on it or below it.
  eng::Template notificationTemplate;

  // A template without the text or the root canvas group cannot show a notice: that is logged
  // and nothing stays on screen.
  void DisplayNotification(const std::string& message);
};
