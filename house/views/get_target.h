#pragma once
// A fixed camera target: the same object for every progress. Its authoring default is the child named
// "Camera_Target".
#include "house/views/view_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class GetTarget final : public eng::Component, public IGetViewTarget {
  DW_COMPONENT(GetTarget)

 public:
  eng::Ref<eng::Transform> target;

  eng::Transform* GetElementTransform(float) override { return target.Get(); }
  // Authoring default, applied by the scene builder right after adding the component.
  void Reset();
};
