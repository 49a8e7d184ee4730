/*
 * Turns the description of a UI image into textured, coloured triangles and appends them to vertex
 * and index lists that several images may share. BuildImageGeometry settles which layout the input
 * can support, works out rectangles and texture coordinates in the graphic's own space, and hands
 * them to AppendQuad or, for a partial radial fill, to AppendRadial. Those two carry positions
 * through the matrix as they push vertices, and take the current vertex count as their index base.
 * Indices are therefore right only for the vertex list they were built with.
 */
#include "platform/backends/image_geometry.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Upper limit on quads for one tiled image. The test against it is strict, so a 64 by 64 grid
// (4096 tiles) is still tiled.
constexpr int kMaxTiles = 4096;

// Drops z and w without a perspective divide, so the matrix has to be affine.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f)); }

// The rectangle shrunk to the sprite's aspect, centred.
UiRect KeepAspect(const UiRect& r, glm::vec2 sprite) {
  // A zero side on either would make the ratios below divide by zero, so the rectangle comes back
  // unchanged.
  if (sprite.x <= 0.0f || sprite.y <= 0.0f || r.size.x <= 0.0f || r.size.y <= 0.0f) return r;
  const float want = sprite.x / sprite.y;
  const float have = r.size.x / r.size.y;
  glm::vec2 size = r.size;
  // The longer direction gives way. A square sprite in a 200 by 100 rectangle has want = 1 and
  // have = 2, so the width falls to 100 and the left edge moves in by 50.
  if (have > want)
    size.x = r.size.y * want;
  else
    size.y = r.size.x / want;
  return UiRect(r.min + (r.size - size) * 0.5f, size);
}

// fmod keeps the sign of its argument: -450 leaves -90, which then becomes 270.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

// Where a ray from p (inside the unit square) at `degrees` leaves the square.
glm::vec2 ExitPoint(glm::vec2 p, float degrees) {
  // Takes the nearest of the sides the ray heads towards. From the centre at 0 degrees the right
  // side is 0.5 away, giving (1, 0.5).
  const glm::vec2 d(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  float t = 1e9f;
  // The thresholds skip sides the ray runs along. Without them a pivot on the border would stop at
  // t = 0, because the cosine of 90 degrees comes out as a tiny negative number.
  if (d.x > 1e-6f) t = std::min(t, (1.0f - p.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -p.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - p.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -p.y / d.y);
  // Removes rounding overshoot, which would otherwise sample just outside the sprite.
  return glm::clamp(p + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

// Builds a triangle fan round the pivot in unit-square coordinates, then maps each point to the
// rectangle and the sprite. The fill amount must already lie between 0 and 1, as it is not clamped
// here.
void AppendRadial(const ImageGeometryInput& in, const UiRect& r, const glm::mat4& m, std::vector<Vertex2D>& v,
                  std::vector<unsigned>& idx) {
  static const float kEdgeDir[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  static const glm::vec2 kCorner[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The second modulo brings negative origins into range: -1 becomes 3.
  const int o = ((in.fillOrigin % 4) + 4) % 4;
  glm::vec2 pivot;
  float inward, total;
  switch (in.fillMethod) {
    case FillMethod::Radial90:
      pivot = kCorner[o];
      // The diagonal into the square: 45 degrees from the lower-left corner, 135 from the
      // lower-right.
      inward = 45.0f + 90.0f * static_cast<float>(o);
      total = 90.0f;
      break;
    case FillMethod::Radial180:
      pivot = glm::vec2(0.5f) +
              0.5f * glm::vec2(std::cos(glm::radians(kEdgeDir[o])), std::sin(glm::radians(kEdgeDir[o])));
      inward = kEdgeDir[o] + 180.0f;
      total = 180.0f;
      break;
    default:
      pivot = glm::vec2(0.5f);
      // The middle of the full turn faces away from the origin edge, so stepping back half a turn
      // puts the start on that edge.
      inward = kEdgeDir[o] + 180.0f;
      total = 360.0f;
      break;
  }
  pivot = glm::round(pivot * 2.0f) * 0.5f;  // exact 0, 0.5 or 1
  const float sign = in.fillClockwise ? -1.0f : 1.0f;
  // Clockwise from the lower-left corner over 90 degrees, inward is 45 and sign is -1, so the
  // sweep starts at 90 (straight up) and runs down towards 0. An amount of 0.5 stops at 45.
  const float start = inward - sign * total * 0.5f;
  const float sweep = total * in.fillAmount;

  // Angles along the sweep: its ends and every corner of the square strictly inside it, so that
  // consecutive exit points lie on one edge and the fan is exact.
  std::vector<float> along = {0.0f, sweep};
  for (const glm::vec2& c : kCorner) {
    const glm::vec2 d = c - pivot;
    // A corner that is itself the pivot has no direction from it.
    if (glm::length(d) < 1e-6f) continue;
    const float a = glm::degrees(std::atan2(d.y, d.x));
    // Degrees travelled from the start in the sweep's direction. With a start of 90 clockwise, the
    // upper-right corner at 45 degrees lies 45 along.
    const float s = Wrap360(sign * (a - start));
    if (s > 1e-4f && s < sweep - 1e-4f) along.push_back(s);
  }
  // Corners were visited in a fixed order, not in sweep order, and the fan joins neighbours in
  // this list.
  std::sort(along.begin(), along.end());

  auto toLocal = [&](glm::vec2 n) { return r.min + n * r.size; };
  auto toUv = [&](glm::vec2 n) { return in.uv.min + n * in.uv.size; };
  const unsigned centre = static_cast<unsigned>(v.size());
  v.push_back({Apply(m, toLocal(pivot)), toUv(pivot), in.color});
  // Point i lands at index centre + 1 + i, so each triangle joins the pivot, the previous point
  // and this one.
  for (size_t i = 0; i < along.size(); ++i) {
    const glm::vec2 n = ExitPoint(pivot, start + sign * along[i]);
    v.push_back({Apply(m, toLocal(n)), toUv(n), in.color});
    if (i > 0) {
      idx.push_back(centre);
      idx.push_back(centre + static_cast<unsigned>(i));
      idx.push_back(centre + static_cast<unsigned>(i) + 1);
    }
  }
}

}  // namespace

// Empty or inverted quads add nothing, which lets callers pass collapsed cells without checking
// them. Corners run counter-clockwise from lo when the axes point right and up.
void AppendQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, const glm::vec4& color,
                const glm::mat4& m, std::vector<Vertex2D>& v, std::vector<unsigned>& idx) {
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  const unsigned b = static_cast<unsigned>(v.size());
  v.push_back({Apply(m, lo), uvLo, color});
  v.push_back({Apply(m, {hi.x, lo.y}), {uvHi.x, uvLo.y}, color});
  v.push_back({Apply(m, hi), uvHi, color});
  v.push_back({Apply(m, {lo.x, hi.y}), {uvLo.x, uvHi.y}, color});
  for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(b + i);
}

void BuildImageGeometry(const ImageGeometryInput& in, const glm::mat4& m, std::vector<Vertex2D>& v,
                        std::vector<unsigned>& idx) {
  UiRect r = in.rect;
  // Written as a negated comparison so that NaN sizes are turned away too.
  if (!(r.size.x > 0.0f) || !(r.size.y > 0.0f)) return;
  const glm::vec2 uvLo = in.uv.min, uvHi = in.uv.Max();
  // Slicing and tiling need the sprite's measurements, so without a sprite they become a plain
  // quad, while a fill still applies.
  ImageType type =
      in.hasSprite ? in.type : (in.type == ImageType::Filled ? ImageType::Filled : ImageType::Simple);

  if (type == ImageType::Sliced && in.border == glm::vec4(0.0f)) type = ImageType::Simple;
  if (type == ImageType::Tiled && (in.spritePixels.x <= 0.0f || in.spritePixels.y <= 0.0f))
    type = ImageType::Simple;

  switch (type) {
    case ImageType::Simple: {
      if (in.preserveAspect && in.hasSprite) r = KeepAspect(r, in.spritePixels);
      AppendQuad(r.min, r.Max(), uvLo, uvHi, in.color, m, v, idx);
      return;
    }
    case ImageType::Sliced: {
      glm::vec4 b = in.border * in.unitsPerPixel;  // l, b, r, t in canvas units
      // A rectangle smaller than its borders shrinks them in proportion, as the sprite would be.
      if (b.x + b.z > r.size.x && b.x + b.z > 0.0f) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so both become 20 and the middle
        // column closes up.
        const float k = r.size.x / (b.x + b.z);
        b.x *= k;
        b.z *= k;
      }
      if (b.y + b.w > r.size.y && b.y + b.w > 0.0f) {
        const float k = r.size.y / (b.y + b.w);
        b.y *= k;
        b.w *= k;
      }
      // At least one pixel, to keep the border ratios below from dividing by zero.
      const glm::vec2 px = glm::max(in.spritePixels, glm::vec2(1.0f));
      const float xs[4] = {r.min.x, r.min.x + b.x, r.Max().x - b.z, r.Max().x};
      const float ys[4] = {r.min.y, r.min.y + b.y, r.Max().y - b.w, r.Max().y};
      // Texture cuts use the unshrunk border, so a squeezed corner still shows its whole art. A
      // border of 8 on a 32-pixel sprite cuts a quarter of the way in.
      const float us[4] = {uvLo.x, uvLo.x + in.border.x / px.x * in.uv.size.x,
                           uvHi.x - in.border.z / px.x * in.uv.size.x, uvHi.x};
      const float vs[4] = {uvLo.y, uvLo.y + in.border.y / px.y * in.uv.size.y,
                           uvHi.y - in.border.w / px.y * in.uv.size.y, uvHi.y};
      for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi)
          AppendQuad({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi]}, {us[xi + 1], vs[yi + 1]},
                     in.color, m, v, idx);
      return;
    }
    case ImageType::Tiled: {
      const glm::vec2 tile = in.spritePixels * in.unitsPerPixel;
      // A 250 by 100 rectangle with tiles of 100 needs 3 by 1.
      const glm::vec2 counts = glm::ceil(r.size / glm::max(tile, glm::vec2(1e-6f)));
      if (!(tile.x > 0.0f && tile.y > 0.0f) || counts.x * counts.y > kMaxTiles) {
        AppendQuad(r.min, r.Max(), uvLo, uvHi, in.color, m, v, idx);  // too many tiles: stretch
        return;
      }
      // The small margin stops accumulated rounding from adding a sliver row or column at the far
      // edge.
      for (float y = r.min.y; y < r.Max().y - 1e-4f; y += tile.y) {
        for (float x = r.min.x; x < r.Max().x - 1e-4f; x += tile.x) {
          const glm::vec2 hi = glm::min(glm::vec2(x, y) + tile, r.Max());
          // Fraction of the tile that fits. The tile starting at 200 in a width of 250 gets 0.5
          // and shows half the sprite unscaled.
          const glm::vec2 share = (hi - glm::vec2(x, y)) / tile;
          AppendQuad({x, y}, hi, uvLo, uvLo + in.uv.size * share, in.color, m, v, idx);
        }
      }
      return;
    }
    case ImageType::Filled: {
      if (in.preserveAspect && in.hasSprite) r = KeepAspect(r, in.spritePixels);
      const float amount = std::clamp(in.fillAmount, 0.0f, 1.0f);
      if (amount <= 0.0f) return;
      if (in.fillMethod == FillMethod::Horizontal || in.fillMethod == FillMethod::Vertical) {
        const int axis = in.fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Horizontal: origin 0 is the left edge; vertical: origin 0 is the bottom edge.
        const bool fromMax = (in.fillOrigin % 2) == 1;
        // Position and texture are cut by the same fraction, so the picture is uncovered, not
        // squeezed. For a width of 200 and an amount of 0.25, filling from the maximum side keeps
        // the last 50 units and the last quarter of the texture.
        glm::vec2 lo = r.min, hi = r.Max(), ulo = uvLo, uhi = uvHi;
        if (fromMax) {
          lo[axis] = hi[axis] - r.size[axis] * amount;
          ulo[axis] = uhi[axis] - in.uv.size[axis] * amount;
        } else {
          hi[axis] = lo[axis] + r.size[axis] * amount;
          uhi[axis] = ulo[axis] + in.uv.size[axis] * amount;
        }
        AppendQuad(lo, hi, ulo, uhi, in.color, m, v, idx);
        return;
      }
      // A complete fill covers the rectangle whatever its pivot or direction, so one quad replaces
      // the fan.
      if (amount >= 1.0f) {
        AppendQuad(r.min, r.Max(), uvLo, uvHi, in.color, m, v, idx);
        return;
      }
      // The copy carries the clamped amount to AppendRadial.
      ImageGeometryInput radial = in;
      radial.fillAmount = amount;
      AppendRadial(radial, r, m, v, idx);
      return;
    }
  }
}

}  // namespace eng
