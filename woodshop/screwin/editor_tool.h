#pragma once
// An authoring aid on a screw-in piece: one copy of a camera view per drill point, placed as that
// drill point, for the author to aim and then move under the drill point. The step never calls it.
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class EditorTool : public eng::Component {
  DW_COMPONENT(EditorTool)

 public:
  eng::Ref<eng::Transform> drillPoints;
  eng::Template cameraObject;

  void CreateDrillPoints();
};
