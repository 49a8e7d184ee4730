// The triangles of UI images, checked by the area they cover and where their corners land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/image_geometry.h"

namespace eng {
namespace {

struct Mesh2D {
  std::vector<Vertex2D> v;
  std::vector<unsigned> idx;

  float Area() const {
    float a = 0.0f;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const glm::vec2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
  }
  // Whether the point lies in some triangle (edges included).
  bool Covers(glm::vec2 p) const {
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
      auto side = [](glm::vec2 o, glm::vec2 x, glm::vec2 y) {
        return (x.x - o.x) * (y.y - o.y) - (y.x - o.x) * (x.y - o.y);
      };
      const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
      const bool neg = d1 < -1e-4f || d2 < -1e-4f || d3<-1e-4f, pos = d1> 1e-4f || d2 > 1e-4f || d3 > 1e-4f;
      if (!(neg && pos)) return true;
    }
    return false;
  }
};

Mesh2D Build(const ImageGeometryInput& in) {
  Mesh2D m;
  BuildImageGeometry(in, glm::mat4(1.0f), m.v, m.idx);
  return m;
}

ImageGeometryInput Filled(FillMethod method, int origin, bool clockwise, float amount) {
  ImageGeometryInput in;
  in.rect = UiRect(0.0f, 0.0f, 100.0f, 100.0f);
  in.type = ImageType::Filled;
  in.hasSprite = true;
  in.spritePixels = {100.0f, 100.0f};
  in.fillMethod = method;
  in.fillOrigin = origin;
  in.fillClockwise = clockwise;
  in.fillAmount = amount;
  return in;
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;         // share of the rectangle
  glm::vec2 inside;   // a point that must be covered
  glm::vec2 outside;  // and one that must not
};

TEST(ImageGeometryTest, FillsCoverTheirShareFromTheirOrigin) {
  const FillCase cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {10, 50}, {50, 50}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {90, 50}, {50, 50}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {50, 90}, {50, 50}},
      // 360 from the bottom, clockwise: the lower-left quarter first.
      {"radial 360 quarter", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {20, 20}, {80, 20}},
      {"radial 360 quarter ccw", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {80, 20}, {20, 20}},
      {"radial 360 half from the top", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {80, 50}, {20, 50}},
      {"radial 360 three eighths", FillMethod::Radial360, 0, true, 0.375f, 0.375f, {5, 80}, {90, 90}},
      // 180 about the bottom edge's middle, clockwise: from the left over the top.
      {"radial 180 half", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {20, 50}, {80, 50}},
      // 90 about the lower-left corner, clockwise: from the top edge towards the right.
      {"radial 90 half", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {20, 80}, {80, 20}},
      // 90 about the upper-right corner, counter-clockwise: from along the top edge to the diagonal.
      {"radial 90 upper right corner", FillMethod::Radial90, 2, false, 0.5f, 0.5f, {20, 80}, {80, 20}},
      {"empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {50, 50}, {50, 50}},
      {"full", FillMethod::Radial180, 3, false, 1.0f, 1.0f, {1, 1}, {-1, -1}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh2D m = Build(Filled(c.method, c.origin, c.clockwise, c.amount));
    EXPECT_NEAR(m.Area(), c.area * 10000.0f, 1.0f);
    if (c.area > 0.0f) {
      EXPECT_TRUE(m.Covers(c.inside));
    }
    EXPECT_FALSE(m.Covers(c.outside));
  }
}

TEST(ImageGeometryTest, SlicedKeepsTheBorderAndShrinksItWhenTheRectIsSmall) {
  ImageGeometryInput in;
  in.type = ImageType::Sliced;
  in.hasSprite = true;
  in.spritePixels = {64.0f, 64.0f};
  in.border = glm::vec4(16.0f);
  in.rect = UiRect(0.0f, 0.0f, 400.0f, 100.0f);
  Mesh2D m = Build(in);
  EXPECT_EQ(m.idx.size(), 9u * 6u);
  EXPECT_NEAR(m.Area(), 40000.0f, 0.5f);
  // The corner cell stays 16 x 16 and shows the sprite's corner (a quarter of its 64 pixels).
  auto corner = std::find_if(m.v.begin(), m.v.end(),
                             [](const Vertex2D& v) { return v.position == glm::vec2(16.0f, 16.0f); });
  ASSERT_NE(corner, m.v.end());
  EXPECT_FLOAT_EQ(corner->uv.x, 0.25f);

  in.rect = UiRect(0.0f, 0.0f, 20.0f, 100.0f);  // narrower than both side borders
  m = Build(in);
  EXPECT_NEAR(m.Area(), 2000.0f, 0.5f);
  for (const Vertex2D& v : m.v)
    EXPECT_TRUE(v.position.x == 0.0f || v.position.x == 10.0f || v.position.x == 20.0f);
}

TEST(ImageGeometryTest, TiledRepeatsAtSpriteSizeAndCutsTheLastTiles) {
  ImageGeometryInput in;
  in.type = ImageType::Tiled;
  in.hasSprite = true;
  in.spritePixels = {40.0f, 40.0f};
  in.rect = UiRect(0.0f, 0.0f, 100.0f, 40.0f);
  const Mesh2D m = Build(in);
  EXPECT_EQ(m.idx.size(), 3u * 6u);
  EXPECT_NEAR(m.Area(), 4000.0f, 0.5f);
  float maxU = 0.0f;
  for (const Vertex2D& v : m.v)
    if (v.position.x == 100.0f) maxU = std::max(maxU, v.uv.x);
  EXPECT_FLOAT_EQ(maxU, 0.5f);  // the third tile shows half the sprite
}

TEST(ImageGeometryTest, PreserveAspectCentresTheSprite) {
  ImageGeometryInput in;
  in.hasSprite = true;
  in.spritePixels = {50.0f, 100.0f};
  in.preserveAspect = true;
  in.rect = UiRect(0.0f, 0.0f, 100.0f, 100.0f);
  const Mesh2D m = Build(in);
  EXPECT_NEAR(m.Area(), 5000.0f, 0.5f);
  EXPECT_TRUE(m.Covers({50.0f, 95.0f}));
  EXPECT_FALSE(m.Covers({10.0f, 50.0f}));
}

}  // namespace
}  // namespace eng
