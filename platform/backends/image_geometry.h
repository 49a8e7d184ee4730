#pragma once
// The triangles of a UI image: simple (stretched, optionally keeping the sprite's aspect), sliced
// (the nine-slice border kept at its pixel size, shrunk in proportion when the rectangle is too
// small for it), tiled (the sprite repeated at its size from the lower-left corner, the last row
// and column cut), and filled (horizontal, vertical, or radial over 90, 180 or 360 degrees, from
// the image's origin, clockwise or not).
//
// Radial fills sweep about a pivot: the centre (360), the middle of the origin edge (180) or the
// origin corner (90). Origins follow Image: 0 bottom, 1 right, 2 top, 3 left for the horizontal,
// vertical and radial 180/360 fills, and the corners from the lower left counter-clockwise for 90.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "platform/backends/vertex_formats.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace eng {

struct ImageGeometryInput {
  UiRect rect;  // in the graphic's own space
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  // Sprite data; without a sprite the rectangle is drawn plain.
  bool hasSprite = false;
  glm::vec2 spritePixels{0.0f};
  glm::vec4 border{0.0f};  // left, bottom, right, top, pixels
  UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
  // Canvas units per sprite pixel (the canvas's 100 reference pixels per unit over the sprite's).
  float unitsPerPixel = 1.0f;
  glm::vec4 color{1.0f};
};

// Appends the image's triangles, carried to the screen by `toScreen`.
void BuildImageGeometry(const ImageGeometryInput& in, const glm::mat4& toScreen,
                        std::vector<Vertex2D>& vertices, std::vector<unsigned>& indices);

// A quad (lower-left, upper-right corners and their texture coordinates), carried by `toScreen`.
void AppendQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color,
                const glm::mat4& toScreen, std::vector<Vertex2D>& vertices, std::vector<unsigned>& indices);

}  // namespace eng
