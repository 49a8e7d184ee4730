/*
 * Paints shapes into an RGBA image by evaluating a signed distance at each pixel centre and
 * turning it into edge coverage. The shape methods build a distance function and a bounding box
 * and hand both to Fill, which does the pixel work. Fill also reads the frame on top of the stack
 * and the current grow setting, so Push, Pop and SetGrow affect only shapes drawn after them.
 * Paint order is stacking order, because each shape is blended over what is already there.
 */
#include "platform/backends/sprite_canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

// With half (2, 1) and radius 0, the point (3, 0) gives q = (1, -1) and distance 1, while the
// centre gives -1. The radius is capped at the shorter half side, where the box becomes a capsule
// or a circle.
float SdBox(glm::vec2 p, glm::vec2 half, float radius) {
  radius = std::min(radius, std::min(half.x, half.y));
  const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  // h is the nearest point along the segment, held to 0..1 so the ends come out round. The floor
  // on the divisor turns a zero-length segment into a dot.
  const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

// Any simple polygon (inside by the crossing rule).
float SdPolygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  // Needs at least one vertex. Distances stay squared until the end, so one square root serves all
  // edges.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Each edge that crosses the horizontal ray from p flips the sign, so an odd number of
    // crossings means inside, whichever way the points wind.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The shorter side spans two units, so a 200x100 picture has 50 pixels per unit. Sizes below 1 are
// raised to 1.
SpriteCanvas::SpriteCanvas(glm::ivec2 size)
    : image_(std::max(size.x, 1), std::max(size.y, 1)),
      pixelsPerUnit_(0.5f * static_cast<float>(std::min(std::max(size.x, 1), std::max(size.y, 1)))) {}

// The offset is measured in the current frame: inside offset (0.5, 0) and scale 0.5, pushing (1,
// 0) with scale 0.5 gives offset (1, 0) and scale 0.25. Fill divides by the scale, so it must not
// be zero.
void SpriteCanvas::Push(glm::vec2 offset, float scale) {
  const Frame& top = frames_.back();
  frames_.push_back({top.offset + offset * top.scale, top.scale * scale});
}

void SpriteCanvas::Pop() {
  // The base frame stays, so frames_.back() is valid even after surplus pops.
  if (frames_.size() > 1) frames_.pop_back();
}

void SpriteCanvas::SetGrow(float width, glm::vec4 colour) {
  grow_ = std::max(width, 0.0f);
  growColour_ = colour;
}

void SpriteCanvas::Fill(const Distance& d, glm::vec2 lo, glm::vec2 hi, glm::vec4 colour) {
  const Frame f = frames_.back();
  // The outline pass keeps its width in the picture's units whatever the frame's scale.
  const float grow = grow_ / f.scale;
  if (grow > 0.0f) {
    // Shapes more than half opaque get a full-strength outline; fainter ones keep their own alpha
    // as a factor. The bounds grow too, or the loop would cut the outline off.
    colour = glm::vec4(glm::vec3(growColour_), growColour_.a * (colour.a > 0.5f ? 1.0f : colour.a));
    lo -= glm::vec2(grow);
    hi += glm::vec2(grow);
  }
  const float ppu = pixelsPerUnit_ * f.scale;
  const glm::vec2 centre(0.5f * static_cast<float>(image_.width), 0.5f * static_cast<float>(image_.height));
  // Unit frame to pixels: x right, y down in the picture.
  const auto toPixel = [&](glm::vec2 u) {
    const glm::vec2 g = f.offset + u * f.scale;
    return glm::vec2(centre.x + g.x * pixelsPerUnit_, centre.y - g.y * pixelsPerUnit_);
  };
  const glm::vec2 a = toPixel(lo), b = toPixel(hi);
  // One spare pixel on each side leaves room for the soft edge, and clamping to the picture lets
  // shapes hang off it.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))) - 1);
  const int x1 = std::min(image_.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))) - 1);
  const int y1 = std::min(image_.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1);
  const glm::vec4 c = glm::clamp(colour, glm::vec4(0.0f), glm::vec4(1.0f));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const glm::vec2 g((static_cast<float>(x) + 0.5f - centre.x) / pixelsPerUnit_,
                        (centre.y - static_cast<float>(y) - 0.5f) / pixelsPerUnit_);
      const glm::vec2 u = (g - f.offset) / f.scale;
      // The edge is one pixel wide: a pixel centre on the boundary gets 0.5, half a pixel inside
      // gets 1 and half a pixel outside gets 0.
      const float coverage = std::clamp(0.5f - (d(u) - grow) * ppu, 0.0f, 1.0f) * c.a;
      if (coverage <= 0.0f) continue;
      // Straight-alpha "over".
      std::uint8_t* px = &image_.pixels[(static_cast<size_t>(y) * image_.width + x) * 4];
      const float da = px[3] / 255.0f;
      const float oa = coverage + da * (1.0f - coverage);
      for (int k = 0; k < 3; ++k) {
        const float dst = px[k] / 255.0f;
        // Dividing by the resulting alpha keeps the stored colour unmultiplied: half-transparent
        // red on an empty pixel stays full red with alpha 0.5.
        const float v = (c[k] * coverage + dst * da * (1.0f - coverage)) / std::max(oa, 1e-6f);
        px[k] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      }
      px[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
    }
  }
}

void SpriteCanvas::Box(glm::vec2 centre, glm::vec2 half, float radius, glm::vec4 colour) {
  Fill([=](glm::vec2 p) { return SdBox(p - centre, half, radius); }, centre - half, centre + half, colour);
}

void SpriteCanvas::Circle(glm::vec2 centre, float radius, glm::vec4 colour) {
  Fill([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - glm::vec2(radius),
       centre + glm::vec2(radius), colour);
}

void SpriteCanvas::Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
  // Scaled-circle distance: exact enough for the soft edge at these sizes.
  const float k = std::min(radii.x, radii.y);
  Fill([=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * k; }, centre - radii,
       centre + radii, colour);
}

void SpriteCanvas::Ring(glm::vec2 centre, float radius, float halfWidth, glm::vec4 colour) {
  const glm::vec2 r(radius + halfWidth);
  Fill([=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; }, centre - r,
       centre + r, colour);
}

void SpriteCanvas::Line(glm::vec2 a, glm::vec2 b, float halfWidth, glm::vec4 colour) {
  Fill([=](glm::vec2 p) { return SdSegment(p, a, b, halfWidth); }, glm::min(a, b) - glm::vec2(halfWidth),
       glm::max(a, b) + glm::vec2(halfWidth), colour);
}

void SpriteCanvas::Polygon(const std::vector<glm::vec2>& points, glm::vec4 colour) {
  // Fewer than three points enclose no area, and an empty list has no points[0] to read.
  if (points.size() < 3) return;
  glm::vec2 lo = points[0], hi = points[0];
  for (const glm::vec2& q : points) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  Fill([&points](glm::vec2 p) { return SdPolygon(p, points); }, lo, hi, colour);
}

}  // namespace eng
