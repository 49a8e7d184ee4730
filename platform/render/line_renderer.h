#pragma once
// A polyline drawn as a camera-facing strip. Points are in world space (useWorldSpace) or in the
// object's space; width and colour run from the start value to the end value along the line.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
  DW_COMPONENT(LineRenderer)

 public:
  RendererKind Kind() const override { return RendererKind::Line; }
  Bounds GetBounds() const override;

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or the origin) or drops the last points.
  void SetPositionCount(int count);
  // An index out of range is logged and ignored (Get gives the origin).
  void SetPosition(int index, const glm::vec3& p);
  glm::vec3 GetPosition(int index) const;
  void SetPositions(std::vector<glm::vec3> points) { positions_ = std::move(points); }
  const std::vector<glm::vec3>& GetPositions() const { return positions_; }
  // Point i in world space, whatever useWorldSpace says.
  glm::vec3 GetWorldPosition(int index) const;
  // Width and colour at a share 0..1 along the line.
  float WidthAt(float t) const;
  glm::vec4 ColorAt(float t) const;

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace eng
