/*
 * Gathers screen-space triangles in CPU arrays and issues one draw call per run that shares a
 * texture and clip. Begin sets the GL state, callers choose texture and clip and then append, and
 * a change of either draws what is pending under the old values. Flush empties the arrays, so
 * vertex offsets must be taken after SetTexture and SetClip.
 */
#include "platform/backends/flat_batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace eng {

FlatBatch::FlatBatch() : geometry_(GlGeometry::Layout::Flat2D) {}

void FlatBatch::Begin(GlProgram& program, glm::ivec2 screenSize) {
  program_ = &program;
  screen_ = screenSize;
  texture_ = 0;
  clip_.reset();
  vertices_.clear();
  indices_.clear();
  glViewport(0, 0, screenSize.x, screenSize.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colour blends as usual; alpha accumulates coverage so that a read-back frame stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("uProjection", glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f,
                                        static_cast<float>(screenSize.y), -1.0f, 1.0f));
  program.Set("uTex", 0);
}

void FlatBatch::SetTexture(const GlTexture& texture) {
  if (texture.Id() == texture_) return;
  Flush();
  texture_ = texture.Id();
}

// Rectangles are compared by value, so setting an equal clip again does not split the batch.
void FlatBatch::SetClip(std::optional<UiRect> screenClip) {
  if (screenClip == clip_) return;
  Flush();
  clip_ = screenClip;
}

void FlatBatch::Flush() {
  if (indices_.empty() || !program_) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  if (clip_) {
    glEnable(GL_SCISSOR_TEST);
    // Rounding outwards keeps partly covered pixels: x from 10.4 to 20.2 becomes 10 to 21, a width
    // of 11.
    const int x0 = static_cast<int>(std::floor(clip_->min.x));
    const int y0 = static_cast<int>(std::floor(clip_->min.y));
    const int x1 = static_cast<int>(std::ceil(clip_->Max().x));
    const int y1 = static_cast<int>(std::ceil(clip_->Max().y));
    // glScissor rejects negative sizes, so an inverted rectangle becomes an empty one.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  geometry_.Upload(vertices_, indices_, true);
  geometry_.Draw(0, indices_.size());
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

// Blending stays on and depth writes stay off for whatever draws next.
void FlatBatch::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
  program_ = nullptr;
}

}  // namespace eng
