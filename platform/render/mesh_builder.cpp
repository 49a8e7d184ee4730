/*
 * Generates ready-made meshes for common solids and flat shapes. The Make functions gather
 * vertices, normals, UVs and indices in a local Builder, whose Build moves them into a shared
 * Mesh. Grid, Quads and Disc carry the winding rule, so a shape built on them only has to lay out
 * its vertices in the expected direction. Extrusion also relies on TriangulatePolygon, which clips
 * ears off a simple outline. Unusable profiles and outlines give an empty mesh and a logged error
 * instead of a null pointer.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/log/log.h"

namespace eng {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Besides keeping shapes solid, a minimum of 1 or more protects the divisions by segment count in
// the loops that follow.
int AtLeast(int value, int minimum, const char* what) {
  if (value >= minimum) return value;
  Log::Warning("Procedural mesh: {0} {1} raised to {2}", what, value, minimum);
  return minimum;
}

// Vertices, normals and UVs grow in step, one entry each per Add, and indices refer to positions
// in them. Build moves the lists out, so a Builder serves for one mesh.
struct Builder {
  explicit Builder(const glm::vec4& c) : color(c) {}

  // Returns the new vertex's index for use in Tri. Nothing is merged: faces that need different
  // normals at one position add it again.
  int Add(const glm::vec3& p, const glm::vec3& normal, const glm::vec2& uv) {
    vertices.push_back(p);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<int>(vertices.size()) - 1;
  }
  void Tri(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

  // A grid of (nu + 1) x (nv + 1) vertices on a flat face with outward normal n; vAxis is the face's
  // "up" as its viewer sees it, and the viewer's right follows as cross(n, vAxis).
  void Grid(const glm::vec3& center, const glm::vec3& n, const glm::vec3& vAxis, float halfU, float halfV,
            int nu, int nv) {
    // For n = -Z and vAxis = +Y this gives u = +X, the right-hand side for someone looking along
    // +Z at the face.
    const glm::vec3 u = glm::cross(n, vAxis);
    // Taken before adding, so several grids can share one Builder, as the six box faces do.
    const int base = static_cast<int>(vertices.size());
    for (int j = 0; j <= nv; ++j) {
      for (int i = 0; i <= nu; ++i) {
        const float fu = static_cast<float>(i) / nu, fv = static_cast<float>(j) / nv;
        Add(center + u * (-halfU + 2.0f * halfU * fu) + vAxis * (-halfV + 2.0f * halfV * fv), n, {fu, fv});
      }
    }
    Quads(base, nu, nv);
  }

  // Triangles over a (cols + 1) x (rows + 1) block of vertices laid out row by row, where moving
  // along a row is the viewer's right and moving to the next row is the viewer's up.
  void Quads(int base, int cols, int rows) {
    const int stride = cols + 1;
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < cols; ++i) {
        // With cols = 3 and base = 0 the stride is 4, so the cell at i = 1, j = 1 has corners 5,
        // 6, 9 and 10 and yields triangles (5, 9, 10) and (5, 10, 6). Both run clockwise for the
        // viewer, which makes them face outward.
        const int p00 = base + j * stride + i, p10 = p00 + 1, p01 = p00 + stride, p11 = p01 + 1;
        Tri(p00, p01, p11);
        Tri(p00, p11, p10);
      }
    }
  }

  // A fan-like disc at height y: `up` true faces +Y.
  void Disc(float y, float radius, int segments, int rings, bool up) {
    const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    // One centre vertex is shared by the whole inner ring, so a disc has 1 + rings * segments
    // vertices.
    const int center = Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    std::vector<int> prevRing;
    for (int r = 1; r <= rings; ++r) {
      const float rr = radius * static_cast<float>(r) / rings;
      std::vector<int> ring;
      for (int s = 0; s < segments; ++s) {
        const float a = kTau * s / segments;
        const float c = std::cos(a), sn = std::sin(a);
        ring.push_back(
            Add({rr * c, y, rr * sn}, n, {0.5f + 0.5f * c * rr / radius, 0.5f + 0.5f * sn * rr / radius}));
      }
      for (int s = 0; s < segments; ++s) {
        // The last segment wraps to vertex 0. No duplicate seam is needed, because the UVs are a
        // flat projection and agree there.
        const int s1 = (s + 1) % segments;
        if (r == 1) {
          // Angles grow toward the viewer's right when seen from below, left when seen from above.
          if (up)
            Tri(center, ring[s1], ring[s]);
          else
            Tri(center, ring[s], ring[s1]);
        } else {
          // Beyond the first ring each segment is a four-sided cell between two rings, split into
          // two triangles; the order is flipped for a disc facing down.
          if (up) {
            Tri(prevRing[s], ring[s1], ring[s]);
            Tri(prevRing[s], prevRing[s1], ring[s1]);
          } else {
            Tri(prevRing[s], ring[s], ring[s1]);
            Tri(prevRing[s], ring[s1], prevRing[s1]);
          }
        }
      }
      // This ring becomes the inner edge of the next one.
      prevRing = std::move(ring);
    }
  }

  std::shared_ptr<Mesh> Build(std::string name) {
    auto m = std::make_shared<Mesh>(std::move(name));
    // Vertices go in first, since the mesh checks every later list against their count.
    m->SetVertices(std::move(vertices));
    m->SetNormals(std::move(normals));
    m->SetUVs(std::move(uvs));
    // The count comes from the mesh because the local vertex list has already been moved away.
    m->SetColors(std::vector<glm::vec4>(m->VertexCount(), color));
    m->SetTriangles(std::move(indices));
    return m;
  }

  glm::vec4 color;
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uvs;
  std::vector<int> indices;
};

// Positive when b lies counter-clockwise from a; the polygon tests below rest on this sign.
float Cross2(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<glm::vec2>& p) {
  float a = 0.0f;
  // The shoelace sum: the unit square taken counter-clockwise adds up to 2, giving an area of +1,
  // and clockwise it gives -1.
  for (std::size_t i = 0; i < p.size(); ++i) a += Cross2(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

bool SegmentsCross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
  const float d1 = Cross2(b - a, c - a), d2 = Cross2(b - a, d - a);
  const float d3 = Cross2(d - c, a - c), d4 = Cross2(d - c, b - c);
  // Each segment's ends must lie strictly on opposite sides of the other. The non-zero tests mean
  // that touching at a point or overlapping along a line does not count as crossing.
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Tests each pair of non-adjacent edges, so the cost grows with the square of the point count.
bool IsSimple(const std::vector<glm::vec2>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  }
  return true;
}

bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  // Counter-clockwise triangle; points on an edge count as inside, so touching ears are refused.
  return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f && Cross2(a - c, p - c) >= 0.0f;
}

}  // namespace

// Ear clipping: repeatedly finds a convex corner whose triangle holds no other outline point,
// emits it and removes the corner. For the square (0,0), (1,0), (1,1), (0,1) the first ear is (3,
// 0, 1) and the remaining triangle is (1, 2, 3). Returned indices refer to the caller's outline
// and run counter-clockwise whatever its direction; an empty result means failure.
std::vector<int> TriangulatePolygon(const std::vector<glm::vec2>& outline) {
  std::vector<int> out;
  if (outline.size() < 3 || !IsSimple(outline)) return out;
  std::vector<int> ring(outline.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  // Only the index ring is reversed, so the results still match the caller's point order.
  if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());

  // A backstop on the number of passes: each pass removes one corner or returns, so normal input
  // finishes well before it runs out.
  std::size_t guard = ring.size() * ring.size() + 8;
  while (ring.size() > 3 && guard-- > 0) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
      const float turn = Cross2(b - a, c - b);
      if (std::abs(turn) <= 1e-12f) {
        ring.erase(ring.begin() + static_cast<long>(i));  // a straight corner adds nothing
        clipped = true;
        // The search restarts after each removal, because positions in the ring have shifted and
        // the neighbours' angles have changed.
        break;
      }
      if (turn < 0.0f) continue;  // reflex corner
      bool empty = true;
      for (int k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        // Points that repeat a corner's position under another index are skipped; InTriangle
        // counts the border as inside, so they would block the ear.
        if (outline[k] == a || outline[k] == b || outline[k] == c) continue;
        if (InTriangle(outline[k], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // With no ear left the partial result is thrown away, so callers never get a half-filled
    // polygon.
    if (!clipped) return {};
  }
  if (ring.size() == 3) {
    const glm::vec2 &a = outline[ring[0]], &b = outline[ring[1]], &c = outline[ring[2]];
    // The last three points may lie on one line; a fully straight outline therefore ends with no
    // triangles.
    if (std::abs(Cross2(b - a, c - b)) > 1e-12f) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  }
  return out;
}

// Each face is its own grid with its own normals, so edges stay sharp: one segment per axis gives
// 6 * 4 = 24 vertices, not 8.
std::shared_ptr<Mesh> MakeBox(const glm::vec3& size, const glm::ivec3& segments, const glm::vec4& color) {
  const int sx = AtLeast(segments.x, 1, "box x segments");
  const int sy = AtLeast(segments.y, 1, "box y segments");
  const int sz = AtLeast(segments.z, 1, "box z segments");
  const glm::vec3 h = size * 0.5f;
  Builder b(color);
  // Side faces look up +Y; the top looks up +Z and the bottom up -Z.
  b.Grid({h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y, sz, sy);
  // Seen from an X side the horizontal direction is Z, so the Z half-size and segment count come
  // first.
  b.Grid({-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y, sz, sy);
  b.Grid({0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y, sx, sy);
  b.Grid({0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y, sx, sy);
  b.Grid({0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z, sx, sz);
  b.Grid({0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, h.x, h.z, sx, sz);
  return b.Build("Box");
}

std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments, int heightSegments, bool caps,
                                   const glm::vec4& color) {
  segments = AtLeast(segments, 3, "cylinder segments");
  heightSegments = AtLeast(heightSegments, 1, "cylinder height segments");
  Builder b(color);
  const int base = static_cast<int>(b.vertices.size());
  for (int j = 0; j <= heightSegments; ++j) {
    const float fy = static_cast<float>(j) / heightSegments;
    // One column more than there are segments: the last repeats the first position with u = 1, or
    // the texture would run backwards across the closing segment.
    for (int i = 0; i <= segments; ++i) {
      const float fa = static_cast<float>(i) / segments, a = kTau * fa;
      // Growing angles go from +X toward +Z, which is rightward for a viewer outside, as Quads
      // requires.
      const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
      b.Add(glm::vec3(n.x * radius, -height * 0.5f + height * fy, n.z * radius), n, {fa, fy});
    }
  }
  b.Quads(base, segments, heightSegments);
  if (caps) {
    // The caps add their own rim vertices with vertical normals, keeping the edge to the wall
    // sharp.
    b.Disc(height * 0.5f, radius, segments, 1, true);
    b.Disc(-height * 0.5f, radius, segments, 1, false);
  }
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeDisc(float radius, int segments, int rings, const glm::vec4& color) {
  segments = AtLeast(segments, 3, "disc segments");
  rings = AtLeast(rings, 1, "disc rings");
  Builder b(color);
  b.Disc(0.0f, radius, segments, rings, true);
  return b.Build("Disc");
}

std::shared_ptr<Mesh> MakeSphere(float radius, int longitude, int latitude, const glm::vec4& color) {
  longitude = AtLeast(longitude, 3, "sphere longitude");
  latitude = AtLeast(latitude, 2, "sphere latitude");
  Builder b(color);
  for (int j = 0; j <= latitude; ++j) {
    const float fv = static_cast<float>(j) / latitude;
    // Latitude runs from -90 degrees at the bottom pole to +90 at the top, so successive rows go
    // up as the winding below expects.
    const float phi = -glm::half_pi<float>() + glm::pi<float>() * fv;
    for (int i = 0; i <= longitude; ++i) {
      const float fu = static_cast<float>(i) / longitude, th = kTau * fu;
      glm::vec3 n(std::cos(phi) * std::cos(th), std::sin(phi), std::cos(phi) * std::sin(th));
      // The cosine of a rounded half pi is not exactly zero; setting the pole directly makes all
      // of its vertices coincide. They remain separate so that each column keeps its own u.
      if (j == 0 || j == latitude) n = glm::vec3(0.0f, j == 0 ? -1.0f : 1.0f, 0.0f);
      b.Add(n * radius, n, {fu, fv});
    }
  }
  // Rows 0 and `latitude` are the poles: there each cell is one triangle, not two.
  const int stride = longitude + 1;
  for (int j = 0; j < latitude; ++j) {
    for (int i = 0; i < longitude; ++i) {
      const int p00 = j * stride + i, p10 = p00 + 1, p01 = p00 + stride, p11 = p01 + 1;
      // In the top row p01 and p11 coincide, and in the bottom row p00 and p10 do, so the triangle
      // using both would have no area. With 8 by 4 segments this leaves 64 - 16 = 48 triangles.
      if (j != latitude - 1) b.Tri(p00, p01, p11);
      if (j != 0) b.Tri(p00, p11, p10);
    }
  }
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> MakeRevolved(const std::vector<glm::vec2>& profile, int segments, RevolveAxis axis,
                                   bool caps, const glm::vec4& color) {
  // Profile points are (radius, height), listed from bottom to top; that order decides which way
  // the walls and caps face.
  if (profile.size() < 2) {
    Log::Error("MakeRevolved: a profile needs at least 2 points, got {0}; empty mesh", profile.size());
    return std::make_shared<Mesh>("Revolved");
  }
  segments = AtLeast(segments, 3, "revolve segments");
  Builder b(color);
  const int rows = static_cast<int>(profile.size()) - 1;
  // Length along the profile, for v.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t j = 1; j < profile.size(); ++j)
    along[j] = along[j - 1] + glm::length(profile[j] - profile[j - 1]);
  // If all points coincide the length is 0; dividing by 1 instead keeps v at 0.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;
  for (int j = 0; j <= rows; ++j) {
    // Inner points take their slope from both neighbours, so corners in the profile are shaded
    // smoothly; the two ends use their single neighbour. For (1, 0) to (1, 2) the slope is (0, 2)
    // and the normal (1, 0), straight out.
    const glm::vec2 prev = profile[std::max(j - 1, 0)], next = profile[std::min(j + 1, rows)];
    glm::vec2 t = next - prev;  // (dr, dy)
    glm::vec2 n2(t.y, -t.x);    // outward in the (r, y) half-plane for a bottom-up profile
    const float len = glm::length(n2);
    // Neighbours at the same place give no slope, so the normal falls back to pointing straight
    // outward.
    n2 = len > 0.0f ? n2 / len : glm::vec2(1.0f, 0.0f);
    for (int i = 0; i <= segments; ++i) {
      const float fu = static_cast<float>(i) / segments, a = kTau * fu;
      const float c = std::cos(a), s = std::sin(a);
      b.Add({profile[j].x * c, profile[j].y, profile[j].x * s},
            glm::normalize(glm::vec3(n2.x * c, n2.y, n2.x * s)), {fu, along[j] / total});
    }
  }
  // Base 0 holds only because the wall vertices are the first ones added.
  b.Quads(0, segments, rows);
  if (caps) {
    // An end on the axis is already closed by the wall. Skipping it also keeps Disc from dividing
    // by a zero radius.
    if (profile.front().x > 0.0f) b.Disc(profile.front().y, profile.front().x, segments, 1, false);
    if (profile.back().x > 0.0f) b.Disc(profile.back().y, profile.back().x, segments, 1, true);
  }
  // The shape is built around Y and then turned so that its top points to +X or +Z. This comes
  // after the caps so that they turn with the walls.
  if (axis != RevolveAxis::Y) {
    // A rotation (not a mirror) keeps the faces pointing out.
    const glm::quat q = axis == RevolveAxis::X ? glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 0, 1))
                                               : glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
    for (auto& v : b.vertices) v = q * v;
    for (auto& n : b.normals) n = q * n;
  }
  return b.Build("Revolved");
}

std::shared_ptr<Mesh> MakeExtruded(const std::vector<glm::vec2>& outline, float depth,
                                   const glm::vec4& color) {
  // Work on a counter-clockwise copy so that caps and walls agree.
  std::vector<glm::vec2> ccw = outline;
  // The points themselves are reversed here, so the triangle indices, the cap vertices and the
  // wall edges all count along the same list.
  if (ccw.size() >= 3 && SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
  const std::vector<int> tris = TriangulatePolygon(ccw);
  if (tris.empty()) {
    Log::Error("MakeExtruded: the outline of {0} points is not a simple polygon; empty mesh", outline.size());
    return std::make_shared<Mesh>("Extruded");
  }
  glm::vec2 lo = ccw[0], hi = ccw[0];
  for (const auto& p : ccw) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The lower limit keeps the cap UVs from dividing by a vanishing width or height.
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
  const float zf = -depth * 0.5f, zb = depth * 0.5f;
  Builder b(color);
  // Both caps add the points in outline order, so a triangulation index becomes a vertex index by
  // adding the cap's base.
  const int front = static_cast<int>(b.vertices.size());
  for (const auto& p : ccw) b.Add({p.x, p.y, zf}, {0, 0, -1}, (p - lo) / span);
  const int back = static_cast<int>(b.vertices.size());
  for (const auto& p : ccw) b.Add({p.x, p.y, zb}, {0, 0, 1}, (p - lo) / span);
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    // Counter-clockwise seen from -Z is clockwise seen from +Z: the back cap keeps the order.
    b.Tri(front + tris[t], front + tris[t + 2], front + tris[t + 1]);
    b.Tri(back + tris[t], back + tris[t + 1], back + tris[t + 2]);
  }
  float perimeter = 0.0f;
  // Summed beforehand so that u can run from 0 to 1 once around the walls: on a 4 by 2 rectangle
  // the perimeter is 12, and a long first edge covers 0 to 1/3.
  for (std::size_t k = 0; k < ccw.size(); ++k) perimeter += glm::length(ccw[(k + 1) % ccw.size()] - ccw[k]);
  float run = 0.0f;
  for (std::size_t k = 0; k < ccw.size(); ++k) {
    const glm::vec2 p = ccw[k], q = ccw[(k + 1) % ccw.size()];
    const glm::vec2 d = q - p;
    const float len = glm::length(d);
    // Repeated points make an edge without length; it has no direction, and its normal would
    // divide by zero.
    if (len <= 0.0f) continue;
    const glm::vec3 n(d.y / len, -d.x / len, 0.0f);  // right of a counter-clockwise edge is outside
    const float u0 = run / perimeter, u1 = (run + len) / perimeter;
    run += len;
    // Four vertices per wall, shared with neither the neighbouring walls nor the caps, give each
    // wall a flat normal and hard corners.
    const int a0 = b.Add({p.x, p.y, zf}, n, {u0, 0}), a1 = b.Add({q.x, q.y, zf}, n, {u1, 0});
    const int b0 = b.Add({p.x, p.y, zb}, n, {u0, 1}), b1 = b.Add({q.x, q.y, zb}, n, {u1, 1});
    b.Tri(a0, a1, b1);
    b.Tri(a0, b1, b0);
  }
  return b.Build("Extruded");
}

// The plane lies flat and faces +Y; size.y and segments.y run along Z.
std::shared_ptr<Mesh> MakePlane(const glm::vec2& size, const glm::ivec2& segments, const glm::vec4& color) {
  Builder b(color);
  b.Grid({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, size.x * 0.5f, size.y * 0.5f,
         AtLeast(segments.x, 1, "plane x segments"), AtLeast(segments.y, 1, "plane z segments"));
  return b.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad(const glm::vec2& size, const glm::vec4& color) {
  Builder b(color);
  // Faces -Z with +X to the viewer's right, so u grows along +X and v along +Y.
  b.Grid({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.x * 0.5f, size.y * 0.5f, 1, 1);
  return b.Build("Quad");
}

}  // namespace eng
