#pragma once
// An authoring marker that keeps a level's root and the reveal part whose camera placement it is
// meant for; it has no behaviour of its own.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class ViewUpdateBehaviour;

class MakeCameraPos : public eng::Component {
  DW_COMPONENT(MakeCameraPos)

 public:
  eng::Ref<eng::Transform> levelParent;
  eng::Ref<ViewUpdateBehaviour> script;
};
