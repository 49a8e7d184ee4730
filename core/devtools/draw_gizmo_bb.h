#pragma once
// Outlines the box around the object's mesh in the developer drawing (platform/render/gizmos.h):
// every time the lines are gathered, and once more while the object is selected. The colour is
// always drawn opaque. An object without a mesh renderer draws nothing.
#include <glm/vec4.hpp>

#include "platform/render/gizmos.h"
#include "platform/scene/component.h"

class DrawGizmoBB : public eng::Component, public eng::GizmoDrawer {
  DW_COMPONENT(DrawGizmoBB)

 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

  void OnEnable() override;
  void OnDisable() override;
  void OnDrawGizmos(eng::Gizmos& gizmos) override;
  void OnDrawGizmosSelected(eng::Gizmos& gizmos) override;

 private:
  void DrawBounds(eng::Gizmos& gizmos);
};
