#pragma once
// A small vector painter for pictures drawn in code: filled shapes in colour, painted one over the
// other with smooth edges. Coordinates are in a square unit frame centred on the picture, y up,
// -1..1 across the shorter side; Push/Pop move and scale that frame so one drawing can be reused
// inside another (an item standing in a room picture). Each shape only visits the pixels of its
// own bounds, so a picture of a few dozen shapes at icon size takes well under a millisecond.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

#include "platform/backends/image_rgba.h"

namespace eng {

class SpriteCanvas {
 public:
  // A signed distance in unit-frame units, negative inside.
  using Distance = std::function<float(glm::vec2 p)>;

  explicit SpriteCanvas(glm::ivec2 size);

  // Paints `colour` (straight alpha) where `d` is inside, within the unit-frame box lo..hi.
  void Fill(const Distance& d, glm::vec2 lo, glm::vec2 hi, glm::vec4 colour);

  void Box(glm::vec2 centre, glm::vec2 half, float radius, glm::vec4 colour);
  void Circle(glm::vec2 centre, float radius, glm::vec4 colour);
  void Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour);
  void Ring(glm::vec2 centre, float radius, float halfWidth, glm::vec4 colour);
  void Line(glm::vec2 a, glm::vec2 b, float halfWidth, glm::vec4 colour);
  void Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour);

  // While `width` > 0 every shape is drawn grown by `width` (unit-frame units) in `colour` instead of
  // its own: drawing a picture once so and once normally gives it an outline around its silhouette.
  void SetGrow(float width, glm::vec4 colour);

  // Later shapes are drawn at `offset` and `scale` inside the current frame.
  void Push(glm::vec2 offset, float scale);
  void Pop();

  const ImageRgba& Image() const { return image_; }
  ImageRgba Take() { return std::move(image_); }

 private:
  struct Frame {
    glm::vec2 offset{0.0f};
    float scale = 1.0f;
  };
  ImageRgba image_;
  float pixelsPerUnit_;
  std::vector<Frame> frames_{Frame{}};
  float grow_ = 0.0f;
  glm::vec4 growColour_{0.0f};
};

// Signed distances the painter and the built-in shapes share.
float SdBox(glm::vec2 p, glm::vec2 half, float radius);
float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
float SdPolygon(glm::vec2 p, const std::vector<glm::vec2>& points);

}  // namespace eng
