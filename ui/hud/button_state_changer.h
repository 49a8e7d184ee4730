#pragma once
// Mirrors one object's own active flag: `insideModelPanel` shows with `reference`, `target` and
// `outsideModelPanel` show while it is hidden. Checked every frame.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ButtonStateChanger : public eng::Component {
  DW_COMPONENT(ButtonStateChanger)

 public:
  eng::Ref<eng::GameObject> reference;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> insideModelPanel;
  eng::Ref<eng::GameObject> outsideModelPanel;

  void Update() override;
};
