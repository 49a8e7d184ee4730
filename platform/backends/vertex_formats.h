#pragma once
// The two vertex layouts the renderer uploads: meshes in 3D, and flat screen-space geometry (the
// UI, overlays). Plain structs, so that geometry can be built and tested without a GL context.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct Vertex3D {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

struct Vertex2D {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

}  // namespace eng
