#pragma once
// The dissolve set-up of one piece. Its operations prepare the piece's material while the scene is being
// authored (the scene builder runs them); during play the reveal parts read `startPos` and `endPos`, the
// two ends of the reveal direction in the piece's own space.
//
// SetPosBasedOnAxis: with the mesh's box (GetBounds), its size (x, y, z), h = halfScale and s = scale,
// start and end lie on the chosen axis through the box centre:
//   X    (h x s, 0, 0)            -> (-h x s, 0, 0)
//   Y    (0, h y s, 0)            -> (0, -h y s, 0)
//   Z    (0, 0, h z s)            -> (0, 0, -h z s)
//   XY   (h x s, h y s, 0)        -> the negation;   YZ, ZX, XYZ likewise
//   X_YZ (-h x s, h y s, h z s)   -> the negation;   XY_Z (-h x s, -h y s, h z s) -> the negation
// The reveal runs from start to end, so Y with a positive scale grows a piece from the top down and a
// negative scale from the bottom up. The shared material gets "_DissolveStart"/"_DissolveEnd" = (p, 0),
// and a MaterialData on the piece gets the same points.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/component.h"

class DissolveShaderBase final : public eng::Component {
  DW_COMPONENT(DissolveShaderBase)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, ZX = 5, XYZ = 6, X_YZ = 7, XY_Z = 8 };

  glm::vec4 color{1.0f};
  const eng::Shader* shader = nullptr;
  std::shared_ptr<eng::Material> material;
  Axis axis = Axis::X;
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};
  float gizmosScale = 1.0f;
  float scale = 1.0f;
  static constexpr float halfScale = 0.5f;
  float bandSize1 = 0.01f;

  // Authoring default: the dissolve shader and the renderer's shared material.
  void Reset();
  // The shared material takes `shader`.
  void SetShader();
  // "_DissolveBand" = bandSize1 on the shared material.
  void DissolveBandSizes();
  // "_DissolveScale" = 0: a clean, straight reveal front.
  void SetFull();
  // The box around the mesh's vertices in the mesh's space (empty at the origin without a mesh).
  eng::Bounds GetBounds() const;
  void SetPosBasedOnAxis();

  // The start and end offsets from the box centre for an axis (table above).
  static void AxisEnds(Axis axis, const glm::vec3& size, float scale, glm::vec3& start, glm::vec3& end);

 private:
  std::shared_ptr<eng::Material> SharedMaterial() const;
};
