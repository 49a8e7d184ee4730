#pragma once
// Collects screen-space triangles and draws them with the flat shader in as few calls as the
// texture and clipping changes allow. Everything is drawn in the order it was added.
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

#include "platform/backends/gl_resources.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class FlatBatch {
 public:
  FlatBatch();

  // Starts a pass over a screen of this size (sets the projection, blending, no depth).
  void Begin(GlProgram& program, glm::ivec2 screenSize);
  // Switches texture or clipping (flushing what came before when either changes).
  void SetTexture(const GlTexture& texture);
  void SetClip(std::optional<UiRect> screenClip);
  // The arrays to append to; indices are relative to the start of `Vertices()`.
  std::vector<Vertex2D>& Vertices() { return vertices_; }
  std::vector<unsigned>& Indices() { return indices_; }
  void Flush();
  void End();

  long long DrawCalls() const { return drawCalls_; }

 private:
  GlGeometry geometry_;
  GlProgram* program_ = nullptr;
  glm::ivec2 screen_{0};
  GLuint texture_ = 0;
  std::optional<UiRect> clip_;
  std::vector<Vertex2D> vertices_;
  std::vector<unsigned> indices_;
  long long drawCalls_ = 0;
};

}  // namespace eng
